/*
 * Drives a text part against the widget it shows, checking that the markup stored in the widget
 * and the words in the editor follow each other. A test binds the objects through give(), then
 * changes one side by an edit, a link, a selection or new stored text, and reads the other.
 * Offsets count characters of the shown text, not of the markup. A link replaces the selection, or
 * goes to the end of the text when nothing has been selected.
 */
#include "unit/WidgetText.h"

#include "platform/xml/Parser.h"
#include "tests/support/Screen.h"
#include "unit/WidgetKinds.h"

#include <QSignalSpy>

namespace vindemar::test {

namespace {

using textflow::Flow;

/// A text widget over one element, and the text part that its skin would give it.
class WidgetTexts : public Screen {
protected:
    // The widget has its element and text before the part is attached, so the part meets finished
    // content. Empty markup leaves the element with no stored text at all.
    void give(const QString& markup)
    {
        widget.setXml(element);
        if (!markup.isEmpty())
            widget.setText(markup);
        part.setWidget(&widget);
    }

    PromptingRichEditableText& editor() { return *part.richEditableText(); }

    // The order of these members matters: element is looked up in root, and part, which is handed
    // the address of widget, is destroyed before it.
    xml::Node root =
        xml::parse(R"(<course id="1"><unit id="2"><widget id="3" type="text"/></unit></course>)");
    xml::Node element = root.child("unit").child("widget");
    TextWidget widget;
    WidgetText part;
};

} // namespace

TEST_F(WidgetTexts, ShowTheStoredTextWithTheSpaceBetweenSpansAndWriteEditsBackOnce)
{
    give(R"(<flow><p><span>One</span> <span>two</span></p></flow>)");
    EXPECT_EQ(editor().text(), "One two");
    EXPECT_FALSE(editor().isEditable());

    QSignalSpy texts(&widget, &AbstractWidget::textChanged);
    part.setEditing(true);
    part.setEditing(true);
    // Offset 7 is the end of "One two", so the mark joins the last span. The single signal counted
    // below shows that switching editing on twice does not write the edit twice.
    editor().edit([](Flow& flow) { flow.insertText(7, "!"); });
    emit editor().valueCommitted();
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(widget.text(), R"(<flow><p><span>One</span> <span>two!</span></p></flow>)");
    EXPECT_EQ(editor().text(), "One two!");
}

TEST_F(WidgetTexts, ShowTextThatIsNotWellFormedAsItStands)
{
    give("Trains <b>leave");
    EXPECT_EQ(editor().text(), "Trains <b>leave");
}

TEST_F(WidgetTexts, AddLinksWithTheWebSchemeInFrontOfBareAddresses)
{
    struct Case {
        QString address;
        QString href;
    };
    // A scheme is recognised in capitals too and then left as written. The "&" stays plain in the
    // address and becomes "&amp;" only in the stored markup.
    const Case cases[] = {
        {"httpbin.org/get", "http://httpbin.org/get"},
        {"example.org", "http://example.org"},
        {"HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
        {"https://example.org/a?b=1&c=2", "https://example.org/a?b=1&amp;c=2"},
    };
    for (const Case& test : cases) {
        // The widget lets go of the previous case's element first, so no case starts with the link
        // that the one before it added.
        widget.setXml({});
        element = xml::parse(R"(<widget type="text"/>)");
        give(R"(<flow><p><span>See</span></p></flow>)");
        part.addLink(test.address, "this");
        EXPECT_EQ(
            widget.text(),
            QString(
                R"(<flow><p><span>See</span><a href="%1" target="_blank"><span>this</span></a></p></flow>)")
                .arg(test.href))
            << test.address;
    }
}

TEST_F(WidgetTexts, PutALinkOverTheSelectionOrAtTheCaretAndTakeOneAwayWithAnEmptyAddress)
{
    give(R"(<flow><p><span>Head</span></p><p><span>Tail</span></p></flow>)");
    // Over both paragraphs: one paragraph is left.
    editor().selectRange(2, 7);
    part.addLink("example.org", "link");
    // The break between paragraphs takes one offset. In "Head", break, "Tail" the range 2 to 7
    // covers "ad", the break and "Ta", which leaves "He" and "il" around the caption.
    EXPECT_EQ(editor().text(), "Helinkil");
    EXPECT_EQ(editor().flow().blocks().size(), 1u);
    EXPECT_EQ(editor().flow().leafAt(2)->link()->attribute("href"), "http://example.org");

    // At a caret in a word nothing is dropped.
    editor().selectRange(1, 1);
    part.addLink("example.net", "X");
    EXPECT_EQ(editor().text(), "HXelinkil");

    // An empty address over a range that ends in a link leaves the caption as plain words.
    editor().selectRange(3, 7);
    part.addLink("", "words");
    EXPECT_EQ(editor().text(), "HXewordsil");
    EXPECT_EQ(editor().flow().leafAt(4)->link(), nullptr);
}

TEST_F(WidgetTexts, MakeALinkOfAnEmptyAddressOutsideLinksAndShowTheAddressOfOneWithoutWords)
{
    give(R"(<flow><p><span>Go</span></p></flow>)");
    editor().selectRange(2, 2);
    part.addLink("", "nowhere");
    EXPECT_EQ(widget.text(),
              R"(<flow><p><span>Go</span><a href="" target="_blank"><span>nowhere</span></a></p></flow>)");

    editor().selectRange(0, 2);
    // Without a caption the address serves as one, in its completed form with the scheme and not
    // as it was passed in.
    part.addLink("example.org", "");
    EXPECT_EQ(editor().text(), "http://example.orgnowhere");
    EXPECT_EQ(editor().flow().leafAt(0)->link()->attribute("href"), "http://example.org");

    widget.setText({});
    part.addLink("", "");
    EXPECT_EQ(editor().text(), "") << "a link of nothing to nowhere is not made";
}

TEST_F(WidgetTexts, PutALinkWithoutASelectionAtTheEndOfTheStoredText)
{
    give({});
    part.addLink("example.org", "Home");
    EXPECT_EQ(editor().text(), "Home");
    EXPECT_EQ(editor().flow().leafAt(0)->link()->attribute("target"), "_blank");

    // Stored text that is not well-formed is kept as words before the link.
    widget.setText("a <b");
    part.addLink("example.org", "Home");
    EXPECT_EQ(editor().text(), "a <bHome");
}

TEST_F(WidgetTexts, ReportTheFormatWordsAndLinkOfEachSelection)
{
    give(
        R"(<flow><p><span fontWeight="bold">Bold</span> <a href="http://example.org"><span>link</span></a></p></flow>)");
    QSignalSpy formats(&widget, &AbstractWidget::textSelected);
    QSignalSpy captions(&widget, &AbstractWidget::captionSelected);
    // The spies watch the widget, so the part's signals are passed on to it here.
    QObject::connect(&part, &WidgetText::textSelected, &widget, &AbstractWidget::textSelected);
    QObject::connect(&part, &WidgetText::captionSelected, &widget, &AbstractWidget::captionSelected);

    // The range runs backwards, yet the caption is still read from left to right as "Bol".
    editor().selectRange(3, 0);
    ASSERT_EQ(formats.count(), 1);
    EXPECT_EQ(formats.at(0).at(0).value<textflow::Format>().value("fontWeight"), "bold");
    EXPECT_EQ(captions.at(0).at(0).toString(), "Bol");
    EXPECT_EQ(captions.at(0).at(1).toString(), "");

    editor().selectRange(5, 9);
    EXPECT_EQ(captions.at(1).at(0).toString(), "link");
    EXPECT_EQ(captions.at(1).at(1).toString(), "http://example.org");

    // An empty text reports nothing.
    widget.setText({});
    editor().selectRange(0, 0);
    EXPECT_EQ(captions.count(), 2);
}

TEST_F(WidgetTexts, ShowThePromptOnlyWhileEditableEmptyAndNotFocused)
{
    widget.setPlaceholder("Write here");
    give({});
    show(part);
    part.setWidth(300);
    settle();
    EXPECT_FALSE(editor().isDisplayingPrompt()); // never in the player

    part.setEditing(true);
    settle();
    ASSERT_TRUE(editor().isDisplayingPrompt());
    EXPECT_EQ(editor().text(), "");
    // The prompt's words really are in the flow while it shows, so only text() tells them from the
    // user's own. The format is read over 0 to 10, the length of "Write here".
    EXPECT_EQ(editor().flow().text(), "Write here");
    EXPECT_EQ(editor().flow().commonFormat(0, 10).value("color"), "#AAAAAA");

    editor().forceActiveFocus();
    settle();
    EXPECT_FALSE(editor().isDisplayingPrompt());
    EXPECT_EQ(editor().flow().text(), "");
    typeInto(&editor(), "Hello");
    editor().setFocus(false);
    settle();
    EXPECT_FALSE(editor().isDisplayingPrompt());
    EXPECT_EQ(editor().text(), "Hello");
    EXPECT_TRUE(widget.text().contains("Hello"));
}

} // namespace vindemar::test
