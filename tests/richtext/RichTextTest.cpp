#include "platform/ui/DragManager.h"
#include "platform/xml/Parser.h"
#include "richtext/ComponentElements.h"
#include "richtext/FtxUtil.h"
#include "richtext/OverlayBehaviour.h"
#include "richtext/XHTMLImporter.h"
#include "richtext/XHTMLRichText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screen.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vindemar;
using namespace vindemar::richtext;
using test::LogCapture;

namespace {

XHTMLPtr documentOf(const QString& head, const QString& body)
{
    return std::make_shared<XHTML>(xml::parse(
        "<orvel><head>" + head + "</head><body>" + body + "</body></orvel>", xml::Settings::verbatim()));
}

class RichText : public test::Screen {
protected:
    RichText()
    {
        host = new XHTMLRichText();
        host->setEngine(&engine);
        host->setBehaviours(
            {[](XHTMLRichText& container) { return std::make_unique<OverlayBehaviour>(container); }});
        show(*host);
    }
    ~RichText() override { delete host; }

    void render(const XHTMLPtr& document)
    {
        host->setXhtml(document);
        host->setNodeId("body");
        settle();
    }

    template <typename T>
    std::shared_ptr<T> first()
    {
        auto found = host->rootRenderFlow()->textFlow()->elementsOf<T>();
        return found.empty() ? nullptr : found.front();
    }

    XHTMLRichText* host;
};

} // namespace

TEST(RichTextCss, StylesFromTheBuiltInSheetAndTheDocumentsOwn)
{
    auto document =
        documentOf("<style>h1 { color: rgb(38, 86, 145) } @media ios { em { font-size: 12px } }</style>",
                   "<h1>T</h1><p><a href='x'>a</a><em>e</em><h4>h</h4></p>");
    XHTMLImporter::media = "android";
    XHTMLImporter importer;
    std::unique_ptr<RenderFlow> root(importer.importToRenderFlow(*document, document->body()));
    const css::Cascade& css = *importer.getCSS();
    auto formatOf = [&](const char* selector) {
        return CSSApplicator::formatOf(css.style(document->selectOne(selector)), 12);
    };
    EXPECT_EQ(formatOf("h1").value("color"), "#265691");
    EXPECT_EQ(formatOf("h1").value("fontWeight"), "bold"); // the built-in rule's other declarations stand
    EXPECT_EQ(formatOf("h1").value("fontSize"), "14.4");   // 120 % of the inherited size, no second offset
    EXPECT_EQ(formatOf("a").value("color"), "#3a00ff");
    EXPECT_EQ(formatOf("a").value("textDecoration"), "underline");
    EXPECT_EQ(formatOf("em").value("fontStyle"), "italic");
    EXPECT_FALSE(formatOf("em").contains("fontSize")); // not the medium's rule
    EXPECT_EQ(formatOf("h4").value("color"), "#172f47");
    XHTMLImporter::media.clear();
}

TEST(RichTextCss, AddsTheOffsetToSizesInPixels)
{
    auto document = documentOf("<style>p { font-size: 12px; tab-stops: s100, c200 }</style>", "<p>x</p>");
    XHTMLImporter importer;
    std::unique_ptr<RenderFlow> root(importer.importToRenderFlow(*document, document->body()));
    CSSApplicator::fontSizeOffset = 4;
    const auto format = CSSApplicator::formatOf(importer.getCSS()->style(document->selectOne("p")), 12);
    CSSApplicator::fontSizeOffset = 0;
    EXPECT_EQ(format.value("fontSize"), "16");
    EXPECT_EQ(format.value("tabStops"), "s100 c200");
}

TEST_F(RichText, ShowsWhatItCanOfBrokenDocumentsAndLogsTheRest)
{
    LogCapture log;
    QString deep;
    for (int i = 0; i < 3000; ++i)
        deep += "<div class='b'>";
    deep += "bottom";
    for (int i = 0; i < 3000; ++i)
        deep += "</div>";
    render(
        documentOf("<style>.b { border: 1px solid red } .absurd { width: 1e308px } p { color: ; display: "
                   "none; border: 1px solid red blue } }}} @font-face { x: y }</style>",
                   "<p>kept <blink>unknown</blink> <img src='missing/none.png' width='20' height='20'/></p>"
                   "<p class='absurd'>absurd</p>"
                       + deep));
    ASSERT_NE(host->rootRenderFlow(), nullptr);
    EXPECT_GT(host->height(), 0);
    EXPECT_GE(log.count("CSS parsing"), 1);
    EXPECT_EQ(log.count("Boxes are nested more than"), 1);
    EXPECT_EQ(log.count("Elements are nested more than"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(log.count("could not be loaded"), 1, 5000);
    EXPECT_TRUE(host->rootRenderFlow()->composition()->flow().text().contains("unknown"));
}

TEST_F(RichText, ReplacingADocumentWhilePicturesLoadIsSafe)
{
    render(documentOf("", "<p><img src='http://127.0.0.1:9/slow.png'/> and <img src='nothing.png'/></p>"));
    render(documentOf("", "<p>second</p>"));
    host->setXhtml(nullptr);
    settle();
    EXPECT_EQ(host->rootRenderFlow(), nullptr);
    QTest::qWait(200);
}

TEST_F(RichText, SitsItsRootFlowBelowItsTopAndIsTallerByThree)
{
    render(documentOf("", "<p>one line</p>"));
    ASSERT_NE(host->rootRenderFlow(), nullptr);
    EXPECT_EQ(host->rootRenderFlow()->y(), 1);
    EXPECT_EQ(host->implicitHeight(), host->rootRenderFlow()->height() + 3);
}

TEST_F(RichText, TellsEveryFlowAroundATapInnermostFirst)
{
    render(documentOf("<style>.box { display: inline-block; border: 1px solid black }</style>",
                      "<p>out <span class='box'>mid <span class='box'>inner word</span></span></p>"));
    std::vector<FloatableTextFlow*> flows;
    QString tapped;
    QObject::connect(host, &XHTMLRichText::renderFlowClick, host,
                     [&](FloatableTextFlow* flow, textflow::FlowElement*, const QString& word) {
                         flows.push_back(flow);
                         tapped = word;
                     });
    RenderFlow* inner = host->rootRenderFlow()->childRenderFlows().at(0)->childRenderFlows().at(0);
    const QRectF word = inner->boundsOf(*inner->textFlow()->children().at(0)->children().at(0));
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      inner->mapToScene(word.center() + QPointF(20, 0)).toPoint());
    ASSERT_EQ(flows.size(), 3u);
    EXPECT_EQ(flows[0], inner->textFlow());
    EXPECT_EQ(flows[2], host->rootRenderFlow()->textFlow());
    EXPECT_EQ(tapped, "word");
}

TEST_F(RichText, TypingInAGapReachesItsMirror)
{
    render(documentOf("<style>input { gap-after-padding: 5 }</style>",
                      "<p>The cat sat on the <input type='text'/> today.</p><p><input type='text'/></p>"));
    auto gap = first<InputElement>();
    ASSERT_NE(gap, nullptr);
    ASSERT_TRUE(gap->hasComponent());
    QSignalSpy commits(&gap->mirror, &EventMirror::valueCommitted);
    QSignalSpy losses(&gap->mirror, &EventMirror::focusLost);
    QQuickItem* field = gap->getComponent();
    EXPECT_TRUE(field->isVisible());
    const QRectF bounds = *gap->getElementBounds();
    EXPECT_EQ(field->y(), bounds.y() - 1);
    EXPECT_EQ(field->height(), bounds.height() + 1);

    tap(field);
    for (const char key : {'m', 'a', 't'})
        QTest::keyClick(&window, key);
    settle();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(commits.size(), 1);
    EXPECT_EQ(gap->enteredValue(), "mat");
    // Enter hands the focus on to the next gap, and leaving this one is its answer.
    EXPECT_TRUE(host->rootRenderFlow()
                    ->textFlow()
                    ->elementsOf<InputElement>()
                    .at(1)
                    ->getComponent()
                    ->hasActiveFocus());
    EXPECT_EQ(losses.size(), 1);

    gap->setValue("rug");
    settle();
    EXPECT_EQ(commits.size(), 1); // a value set by the program is not the learner's
    EXPECT_EQ(gap->enteredValue(), "rug");
}

TEST_F(RichText, ControlsFollowTheirGapsWhenTheWidthChanges)
{
    render(documentOf(
        "<style>input { gap-after-padding: 5 }</style>",
        "<p>Words before the gap, enough of them to wrap at a narrow width: <input type='text'/></p>"));
    auto gap = first<InputElement>();
    const QPointF wide = gap->getComponent()->position();
    host->setWidth(200);
    settle();
    const QPointF narrow = gap->getComponent()->position();
    EXPECT_NE(wide, narrow);
    EXPECT_EQ(narrow, gap->getElementBounds()->topLeft() - QPointF(0, 1));
}

TEST_F(RichText, ChoosingFromADropDownReachesItsMirrorAtEveryClose)
{
    render(documentOf(
        "", "<p>Pick <select><option>a</option><option>bbb</option><option>ccc</option></select> one.</p>"));
    auto gap = first<SelectElement>();
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->text(), "bbb____.");
    QSignalSpy changes(&gap->mirror, &EventMirror::changed);
    tap(gap->getComponent());
    EXPECT_TRUE(gap->getComponent()->property("isOpen").toBool());
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, int(window.height()) - 5)); // outside the wheel
    settle();
    EXPECT_FALSE(gap->getComponent()->property("isOpen").toBool());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(gap->options.contains(gap->selectedItem()) || !gap->selectedItem());
}

TEST_F(RichText, AButtonInputIsLoggedOnceAndTheOtherControlsArePlaced)
{
    LogCapture log;
    render(documentOf("", "<p><input type='button'/> and <input type='text'/></p>"));
    host->setWidth(300);
    settle();
    EXPECT_EQ(log.count("Button type not yet implemented"), 1);
    auto inputs = host->rootRenderFlow()->textFlow()->elementsOf<InputElement>();
    EXPECT_FALSE(inputs.at(0)->hasComponent());
    EXPECT_TRUE(inputs.at(1)->hasComponent());
}

TEST_F(RichText, LaysTheSamplePageOutAtTwoWidths)
{
    QFile file(QStringLiteral(SAMPLES_DIR "/richtext/sample.xhtml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    render(std::make_shared<XHTML>(xml::parse(QString::fromUtf8(file.readAll()), xml::Settings::verbatim())));
    std::vector<qreal> heights;
    for (const int width : {1024, 600}) {
        window.resize(width, 900);
        host->setWidth(width);
        settle();
        heights.push_back(host->implicitHeight());
        auto gap = first<InputElement>();
        ASSERT_TRUE(gap->getComponent()->isVisible());
        EXPECT_EQ(gap->getComponent()->position(), gap->getElementBounds()->topLeft() - QPointF(0, 1));
        if (const QString folder = qEnvironmentVariable("RICHTEXT_SHOTS"); !folder.isEmpty())
            window.grabWindow().save(QStringLiteral("%1/sample-%2.png").arg(folder).arg(width));
    }
    EXPECT_GT(heights[1], heights[0]);
}

TEST_F(RichText, ADropOnADropTargetReachesItsMirror)
{
    auto document = documentOf("<style>input { gap-after-padding: 6 }</style>",
                               "<p>Drag <span id='w'>word</span> into <input type='droptarget'/> here.</p>");
    render(document);
    auto gap = first<InputElement>();
    ASSERT_TRUE(gap->hasComponent());
    QSignalSpy losses(&gap->mirror, &EventMirror::focusLost);
    const xml::Node word = document->selectOne("#w");
    DragManager::instance().doDrag(host, {{"text", QString("word")}, {"node", word}},
                                   QImage(10, 10, QImage::Format_ARGB32));
    const QPoint over = gap->getComponent()->mapToScene(QPointF(2, 2)).toPoint();
    QTest::mouseMove(&window, over);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, over);
    settle();
    EXPECT_EQ(losses.size(), 1);
    EXPECT_EQ(gap->value(), "word");
    EXPECT_EQ(gap->text(), "word");
    EXPECT_EQ(gap->droppedNode(), word);
    EXPECT_EQ(gap->enteredValue(), "word");

    // Dragged out and let go on its own gap, the answer stays; let go elsewhere, the gap is emptied.
    word.setAttribute("class", "used disabled");
    std::vector<textflow::FlowElement*> unmarked;
    QObject::connect(host, &XHTMLRichText::flowElementUnmarked, host,
                     [&](textflow::FlowElement* element) { unmarked.push_back(element); });
    auto dragOut = [&](QPoint to) {
        const QPoint from = gap->getComponent()->mapToScene(QPointF(4, 4)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, from + QPoint(20, 0));
        QTest::mouseMove(&window, to);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        settle();
    };
    dragOut(gap->getComponent()->mapToScene(QPointF(6, 4)).toPoint());
    EXPECT_EQ(gap->value(), "word");
    EXPECT_EQ(losses.size(), 1);
    dragOut(QPoint(2, 300));
    EXPECT_EQ(gap->value(), "");
    EXPECT_FALSE(gap->droppedNode());
    EXPECT_EQ(word.attribute("class"), "");
    EXPECT_EQ(unmarked, std::vector<textflow::FlowElement*>{gap.get()});
    EXPECT_EQ(losses.size(), 2);

    // A drop elsewhere reaches nothing.
    DragManager::instance().doDrag(host, {{"text", QString("other")}});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(2, 200));
    EXPECT_EQ(losses.size(), 2);
    EXPECT_FALSE(DragManager::instance().isDragging());
}

TEST(VideoElement, KnowsAnOutsideServiceByItsHost)
{
    EXPECT_TRUE(VideoElement::isOutsideService("https://www.youtube.com/embed/abc"));
    EXPECT_TRUE(VideoElement::isOutsideService("https://player.vimeo.com/video/1"));
    EXPECT_FALSE(VideoElement::isOutsideService("https://example.org/youtube.com/clip.mp4"));
    EXPECT_FALSE(VideoElement::isOutsideService("https://notyoutube.com/clip.mp4"));
    EXPECT_FALSE(VideoElement::isOutsideService("content/ex1/clip.mp4"));
}
