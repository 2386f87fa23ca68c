#include "richtext/Options.h"

#include "richtext/ComponentElements.h"
#include "richtext/XHTMLImporter.h"

namespace vindemar::richtext {

void setOptions(const QString& medium, int fontSizeOffset, bool touchDropDowns)
{
    XHTMLImporter::media = medium;
    CSSApplicator::fontSizeOffset = fontSizeOffset;
    SelectElement::elementFactoryFunction = touchDropDowns ? makeSpinnerDropDownList : nullptr;
}

} // namespace vindemar::richtext
