#include "richtext/Options.h"

#include "richtext/ComponentElements.h"
#include "richtext/XHTMLImporter.h"

namespace vindemar::richtext {

void setOptions(const QString& medium, int fontSizeOffset, bool touchControls)
{
    XHTMLImporter::media = medium;
    CSSApplicator::fontSizeOffset = fontSizeOffset;
    SelectElement::elementFactoryFunction = touchControls ? makeSpinnerDropDownList : nullptr;
    InputElement::tabletSkin = touchControls;
}

} // namespace vindemar::richtext
