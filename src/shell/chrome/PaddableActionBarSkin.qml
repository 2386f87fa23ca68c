import QtQuick
import Vindemar.Ui as Toolkit

// The toolkit's action bar, for screens whose bar spaces its buttons wider: the bar reads its
// "buttonSpacing" style once, as its groups arrive, and sets their gaps itself.
Toolkit.ActionBarSkin {
}
