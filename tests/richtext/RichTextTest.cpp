/*
 * Exercises the rich text host from markup to screen: styles, nested boxes, gaps with their
 * controls, drops, the soft keyboard, media, and the pixels drawn. The usual path is to build a
 * document from a head and a body, give it to a host in a real window, let events settle, and then
 * look up flow elements and the controls laid over them. Input arrives as synthetic mouse and key
 * events, and answers are watched through each gap's mirror. Several tests replace or delete the
 * host or its document while a network reply is outstanding, so the order of those steps is the
 * point of them.
 */
#include "media/Media.h"
#include "media/MovraVideoPlayer.h"
#include "platform/ui/DragManager.h"
#include "platform/xml/Parser.h"
#include "richtext/ComponentElements.h"
#include "richtext/FtxUtil.h"
#include "richtext/OverlayBehaviour.h"
#include "richtext/SoftKeyboard.h"
#include "richtext/XHTMLImporter.h"
#include "richtext/XHTMLRichText.h"
#include "tests/support/Ear.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QmlWarnings.h"
#include "tests/support/Screen.h"

#include <QFile>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace vindemar;
using namespace vindemar::richtext;
using test::AllowQmlWarnings;
using test::LogCapture;

namespace {

// Both parts are pasted in as markup, so a caller must pass well-formed XML unless broken input is
// what it tests. The returned pointer may be the only hold on the document once the host has it.
XHTMLPtr documentOf(const QString& head, const QString& body)
{
    return std::make_shared<XHTML>(xml::parse(
        "<orvel><head>" + head + "</head><body>" + body + "</body></orvel>", xml::Settings::verbatim()));
}

// Gives each test a host with the overlay behaviour, already shown in the window. The behaviours
// are passed as factories, since each needs the host it is to belong to.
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
    // A test that has deleted the host itself leaves null here, and deleting null does nothing.
    ~RichText() override { delete host; }

    // After this the import and layout of a document without slow resources are done. The node id
    // stays set on the host, so later calls to setXhtml alone still show the body.
    void render(const XHTMLPtr& document)
    {
        host->setXhtml(document);
        host->setNodeId("body");
        settle();
    }

    // Searches the root flow only: gaps inside a float, cell or bordered box belong to the flow of
    // that box. Returns null when there is none, but needs a root flow, so the document must have
    // been rendered.
    template <typename T>
    std::shared_ptr<T> first()
    {
        auto found = host->rootRenderFlow()->textFlow()->elementsOf<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Owned by the fixture. A test that swaps or deletes it goes through std::exchange, so that
    // the pointer never refers to a deleted host.
    XHTMLRichText* host;
};

/// Whether the control over the host's first gap of that kind holds an item of that name.
template <typename Gap>
bool controlHas(XHTMLRichText& host, const char* name)
{
    // An absent gap or a gap without a control counts as not having the item, so a false result
    // alone does not show that the control exists.
    const auto gaps = host.rootRenderFlow()->textFlow()->elementsOf<Gap>();
    return !gaps.empty() && gaps.front()->getComponent()
           && gaps.front()->getComponent()->template findChild<QQuickItem*>(name);
}

} // namespace

// Imports without a host and asks the cascade for the result. The document's colour for h1 joins
// the built-in rule rather than replacing it, and the ios rule must not touch an import made for
// android.
TEST(RichTextCss, StylesFromTheBuiltInSheetAndTheDocumentsOwn)
{
    auto document =
        documentOf("<style>h1 { color: rgb(38, 86, 145) } @media ios { em { font-size: 12px } }</style>",
                   "<h1>T</h1><p><a href='x'>a</a><em>e</em><h4>h</h4></p>");
    XHTMLImporter importer({.medium = "android"});
    // The importer hands back a raw pointer that the caller has to own.
    std::unique_ptr<RenderFlow> root(importer.importToRenderFlow(*document, document->body()));
    const css::Cascade& css = *importer.getCSS();
    // The 12 is the inherited font size that percentages are taken of, so a heading at 120 percent
    // comes to 14.4.
    auto formatOf = [&](const char* selector) {
        return CSSApplicator().formatOf(css.style(document->selectOne(selector)), 12);
    };
    EXPECT_EQ(formatOf("h1").value("color"), "#265691");
    EXPECT_EQ(formatOf("h1").value("fontWeight"), "bold"); // the built-in rule's other declarations stand
    EXPECT_EQ(formatOf("h1").value("fontSize"), "14.4");   // 120 % of the inherited size, no second offset
    EXPECT_EQ(formatOf("a").value("color"), "#3a00ff");
    EXPECT_EQ(formatOf("a").value("textDecoration"), "underline");
    EXPECT_EQ(formatOf("em").value("fontStyle"), "italic");
    EXPECT_FALSE(formatOf("em").contains("fontSize")); // not the medium's rule
    EXPECT_EQ(formatOf("h4").value("color"), "#172f47");
}

// The offset of 4 is added once, to sizes in pixels: 12px becomes 16. Relative sizes work on the
// inherited 16: 1.5em gives 24, and 2ex gives 16 because an ex counts as half an em. Tab stops
// come out separated by spaces, without the comma.
TEST(RichTextCss, AddsTheOffsetToSizesInPixelsAndTakesEmsOfTheInheritedSize)
{
    auto document = documentOf("<style>p { font-size: 12px; tab-stops: s100, c200 } em { font-size: 1.5em }"
                               " b { font-size: 2ex }</style>",
                               "<p>x <em>e</em> <b>b</b></p>");
    XHTMLImporter importer;
    std::unique_ptr<RenderFlow> root(importer.importToRenderFlow(*document, document->body()));
    auto formatOf = [&](const char* selector) {
        return CSSApplicator{.fontSizeOffset = 4}.formatOf(
            importer.getCSS()->style(document->selectOne(selector)), 16);
    };
    const auto format = formatOf("p");
    EXPECT_EQ(format.value("fontSize"), "16");
    EXPECT_EQ(format.value("tabStops"), "s100 c200");
    // The inherited 16 already holds the offset.
    EXPECT_EQ(formatOf("em").value("fontSize"), "24");
    EXPECT_EQ(formatOf("b").value("fontSize"), "16");
}

// Feeds the host a faulty stylesheet, an unknown tag, an absurd width and 3000 nested boxes. It
// must still lay something out, and report each kind of trouble without flooding the log.
TEST_F(RichText, ShowsWhatItCanOfBrokenDocumentsAndLogsTheRest)
{
    const AllowQmlWarnings missing; // a picture that is not there says so, as Qt's pictures do
    LogCapture log;
    // Nesting this deep would exhaust the stack of a careless recursive walk, which is why the
    // import has limits. Boxes and elements have a limit each, and each is logged once however
    // many levels lie beyond it.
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
    // The picture fails some time after the layout, so the message is polled for instead of being
    // expected at once.
    QTRY_COMPARE_WITH_TIMEOUT(log.count("could not be loaded"), 1, 5000);
    // The unknown tag is dropped as a tag only; the words inside it stay in the text.
    EXPECT_TRUE(host->rootRenderFlow()->composition()->flow().text().contains("unknown"));
}

// The first document is replaced right after one settle, and the second removed altogether. There
// is nothing to compare after that: the test passes if late picture replies find no stale target.
TEST_F(RichText, ReplacingADocumentWhilePicturesLoadIsSafe)
{
    const AllowQmlWarnings missing; // pictures that are not there say so, as Qt's pictures do
    render(documentOf("", "<p><img src='http://127.0.0.1:9/slow.png'/> and <img src='nothing.png'/></p>"));
    render(documentOf("", "<p>second</p>"));
    host->setXhtml(nullptr);
    settle();
    // A null document takes the root flow away, so callers must be ready for a null root.
    EXPECT_EQ(host->rootRenderFlow(), nullptr);
    // Runs the event loop a little longer so that outstanding picture loads can finish while the
    // host is empty.
    QTest::qWait(200);
}

// Counts boxes and controls by watching their destruction, first when a document is replaced and
// then when the host itself goes while a picture is still loading.
TEST_F(RichText, TearingDownClearsAndDeletesEveryNestedBox)
{
    // A server that answers only when the test says so, and then with a failure.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString picture = QString("<img src='http://127.0.0.1:%1/late.png'/>").arg(server.serverPort());
    // The wait lets the event loop accept the connections first. Each client's request is read
    // before the answer is written, and the flush pushes the answer out without going back to the
    // event loop.
    auto failAll = [&server] {
        QTest::qWait(100);
        while (QTcpSocket* client = server.nextPendingConnection()) {
            client->waitForReadyRead(500);
            client->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            client->flush();
        }
    };
    // Makes six flows: the root, the float, the row, its two cells and the bordered box. Three of
    // them hold a text input, and the float also holds the picture that keeps loading.
    const QString body = "<p>Around <span class='f'>float " + picture
                         + " <input type='text'/></span> text.</p>"
                           "<div class='row'><div class='cell'>cell <input type='text'/></div>"
                           "<div class='cell'>two</div></div><div class='b'>boxed <input type='text'/></div>";
    const QString sheet = "<style>.f { float: left; width: 120px } .b { border: 2px solid red }"
                          " .row { display: table-row } .cell { display: table-cell; width: 100px }"
                          " input { gap-after-padding: 5 }</style>";

    int alive = 0;
    QObject watching; // goes before `alive`
    // These pointers turn null when their control is deleted, which is how the test sees that a
    // control is gone and not just hidden.
    std::vector<QPointer<QQuickItem>> controls;
    auto count = [&] {
        std::vector<RenderFlow*> flows{host->rootRenderFlow()};
        // Walks by index because the vector grows during the loop, and growth would invalidate
        // iterators. The children found are appended, so every level of nesting is reached.
        for (std::size_t i = 0; i < flows.size(); ++i) {
            for (RenderFlow* child : flows[i]->childRenderFlows())
                flows.push_back(child);
        }
        for (RenderFlow* flow : flows) {
            // Counts each flow up once and down again when it is destroyed, so zero means that all
            // the flows seen here are gone. Flows made after this call are not counted.
            ++alive;
            QObject::connect(flow, &QObject::destroyed, &watching, [&alive] { --alive; });
            for (const auto& gap : flow->textFlow()->elementsOf<InputElement>())
                controls.emplace_back(gap->getComponent());
        }
        return flows.size();
    };
    render(documentOf(sheet, body));
    const std::size_t flows = count();
    ASSERT_EQ(flows, 6u);
    ASSERT_EQ(controls.size(), 3u);
    ASSERT_TRUE(
        std::ranges::all_of(controls, [](const auto& control) { return control && control->isVisible(); }));

    // The spy starts after the first render, so it sees only the clears caused by the replacement:
    // one for each of the six flows.
    QSignalSpy cleared(host, &XHTMLRichText::textFlowCleared);
    render(documentOf("", "<p>next</p>"));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(std::size_t(cleared.size()), flows);
    EXPECT_TRUE(std::ranges::all_of(controls, [](const auto& control) { return !control; }));

    // The host goes while a picture in a box still loads; the failure comes after.
    render(documentOf(sheet, body));
    // The old pointers are null by now. The counter is back at zero too, so the second count
    // starts level.
    controls.clear();
    count();
    // The exchange empties the fixture's pointer before the delete runs, so the fixture's
    // destructor does not delete the host a second time.
    delete std::exchange(host, nullptr);
    EXPECT_EQ(alive, 0);
    // The server answers only now, with no host left to receive it; the wait after it gives the
    // replies time to arrive.
    failAll();
    QTest::qWait(100);
}

namespace {

/// Writes down what its host calls it for, in order.
class Recorder : public AbstractXHTMLBehaviour {
public:
    // The list is shared with the test and not owned here, so the test can read and empty it while
    // the recorder goes on writing.
    Recorder(XHTMLRichText& container, std::shared_ptr<QStringList> calls)
        : AbstractXHTMLBehaviour(container)
        , calls(std::move(calls))
    {
        // The parsing of the styles is heard through the host's signal, while the other entries
        // come from overrides. The lambda writes this->calls because the constructor's parameter
        // of the same name has already been moved from.
        QObject::connect(&container, &XHTMLRichText::cssParsed, &container,
                         [this] { *this->calls << "parsed"; });
    }
    // Leaves no entry, so the recorded order begins with the import.
    void onCreateChildren() override {}
    void onTextFlowUpdate(FloatableTextFlow&) override { *calls << "update"; }
    void onImportComplete(XHTML&, FlowElementXmlBiMap&) override { *calls << "import"; }
    void onTextFlowClear(FloatableTextFlow&) override { *calls << "clear"; }

    std::shared_ptr<QStringList> calls;
};

} // namespace

// Pins the order import, parsed, update, and on replacement a clear for each old flow before the
// next import. A behaviour may rely on it to prepare elements before they are first composed.
TEST_F(RichText, TellsItsBehavioursOfTheImportBeforeAnyComposition)
{
    registerMediaTypes();
    SkinnableComponent::setDefaultEngine(&engine);
    // The host may outlive the test's own variables.
    const auto recorded = std::make_shared<QStringList>();
    // Another name for the same list, so it shows new entries as they are written.
    const QStringList& calls = *recorded;
    // The fixture's host already has its behaviours, so a second one with the recorder added takes
    // its place and is then owned by the fixture.
    auto* second = new XHTMLRichText();
    second->setEngine(&engine);
    second->setBehaviours(
        {[](XHTMLRichText& container) { return std::make_unique<OverlayBehaviour>(container); },
         [recorded](XHTMLRichText& container) { return std::make_unique<Recorder>(container, recorded); }});
    delete std::exchange(host, second);
    show(*host);
    const QString clip = QStringLiteral(SAMPLES_DIR "/media/gulls.mp3");
    const QString body = "<p>Hear <audio src='" + clip + "'/> and later <audio class='audio-feedback' src='"
                         + clip
                         + "'/>"
                           " in <span class='f'>a box</span>.</p>";
    const QString sheet = "<style>.f { float: left }</style>";
    render(documentOf(sheet, body));
    // The document has two flows, the root and the floated box, so at least two updates follow the
    // import and the parsing. Only the order of the first three entries is pinned.
    ASSERT_GE(calls.size(), 4);
    EXPECT_EQ(calls.mid(0, 3), QStringList({"import", "parsed", "update"}));

    // The player of a feedback clip waits for the exercise to show it, from the first composition on.
    auto players = host->rootRenderFlow()->textFlow()->elementsOf<AudioElement>();
    ASSERT_EQ(players.size(), 2u);
    // Both clips get a player, but only the ordinary one has the root flow as its parent. The
    // feedback clip's player exists without a parent item, so it is not on screen.
    ASSERT_TRUE(players[0]->hasComponent());
    EXPECT_EQ(players[0]->getComponent()->parentItem(), host->rootRenderFlow());
    ASSERT_TRUE(players[1]->hasComponent());
    EXPECT_EQ(players[1]->getComponent()->parentItem(), nullptr);

    // Empties the list so that only the second render is seen. The old root and the old floated
    // box each give one clear.
    recorded->clear();
    render(documentOf(sheet, body));
    ASSERT_GE(calls.size(), 5);
    EXPECT_EQ(calls.mid(0, 4), QStringList({"clear", "clear", "import", "parsed"}));
    players = host->rootRenderFlow()->textFlow()->elementsOf<AudioElement>();
    ASSERT_TRUE(players[1]->hasComponent());
    // The same must hold after a second import, when the player belongs to new elements.
    EXPECT_EQ(players[1]->getComponent()->parentItem(), nullptr);
}

// The flow starts 1 pixel down and the host is 3 taller than it, which leaves 2 pixels below.
TEST_F(RichText, SitsItsRootFlowBelowItsTopAndIsTallerByThree)
{
    render(documentOf("", "<p>one line</p>"));
    ASSERT_NE(host->rootRenderFlow(), nullptr);
    EXPECT_EQ(host->rootRenderFlow()->y(), 1);
    EXPECT_EQ(host->implicitHeight(), host->rootRenderFlow()->height() + 3);
}

// One tap inside two nested boxes gives three signals: the inner box, the outer box, then the
// root. All of them must carry the same word.
TEST_F(RichText, TellsEveryFlowAroundATapInnermostFirst)
{
    render(documentOf("<style>.box { display: inline-block; border: 1px solid black }</style>",
                      "<p>out <span class='box'>mid <span class='box'>inner word</span></span></p>"));
    std::vector<FloatableTextFlow*> flows;
    QString tapped;
    // Each signal overwrites the word, so the check below sees the one that came last, while the
    // flows are kept in order.
    QObject::connect(host, &XHTMLRichText::renderFlowClick, host,
                     [&](FloatableTextFlow* flow, textflow::FlowElement*, const QString& word) {
                         flows.push_back(flow);
                         tapped = word;
                     });
    // The first child flow of the root is the outer box, and its first child flow is the inner
    // one.
    RenderFlow* inner = host->rootRenderFlow()->childRenderFlows().at(0)->childRenderFlows().at(0);
    const QRectF word = inner->boundsOf(*inner->textFlow()->children().at(0)->children().at(0));
    // The bounds cover both words, so their centre is near the space between them; 20 pixels to
    // the right lands on the second word. The flow's own coordinates are mapped to the window's,
    // where the click is sent.
    QTest::mouseClick(&window, Qt::LeftButton, {},
                      inner->mapToScene(word.center() + QPointF(20, 0)).toPoint());
    ASSERT_EQ(flows.size(), 3u);
    EXPECT_EQ(flows[0], inner->textFlow());
    EXPECT_EQ(flows[2], host->rootRenderFlow()->textFlow());
    EXPECT_EQ(tapped, "word");
}

// Follows an answer from key presses to the mirror's signals, and keeps two events apart: a
// commit, which needs something typed, and a loss of focus, which does not.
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
    // The control stands 1 pixel above the room kept in the text and is 1 taller, so the two end
    // at the same bottom edge.
    const QRectF bounds = *gap->getElementBounds();
    EXPECT_EQ(field->y(), bounds.y() - 1);
    EXPECT_EQ(field->height(), bounds.height() + 1);

    tap(field);
    for (const char key : {'m', 'a', 't'})
        QTest::keyClick(&window, key);
    settle();
    // Enter alone gives both signals for this gap: the commit, and the loss caused by the focus
    // going to the next one.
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

    // Setting a value from code changes what the gap holds without a commit, so the count stays at
    // 1.
    gap->setValue("rug");
    settle();
    EXPECT_EQ(commits.size(), 1); // a value set by the program is not the learner's
    EXPECT_EQ(gap->enteredValue(), "rug");

    // Left without Enter, a gap commits what was typed in it; left again untouched, it only loses focus.
    auto second = host->rootRenderFlow()->textFlow()->elementsOf<InputElement>().at(1);
    QSignalSpy secondCommits(&second->mirror, &EventMirror::valueCommitted);
    QSignalSpy secondLosses(&second->mirror, &EventMirror::focusLost);
    // No tap is needed first, since Enter has already put the focus in this gap.
    for (const char key : {'h', 'a', 't'})
        QTest::keyClick(&window, key);
    tap(field);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(second->enteredValue(), "hat");
    EXPECT_EQ(secondCommits.size(), 1);
    EXPECT_EQ(secondLosses.size(), 1);
    // Visits the second gap without typing: its losses rise to 2 while its commits stay at 1.
    tap(second->getComponent());
    tap(field);
    EXPECT_EQ(secondCommits.size(), 1);
    EXPECT_EQ(secondLosses.size(), 2);
    // The first gap has been left again meanwhile, holding the value set from code, and that is
    // not committed either.
    EXPECT_EQ(commits.size(), 1);
}

// At 200 pixels the words wrap and the gap moves to another place. The control has to follow,
// keeping its offset of 1 pixel upwards.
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

// With the touch style the drop-down is a wheel, and each close reports the row it stands on, even
// when that row was the choice before.
TEST_F(RichText, ChoosingFromADropDownReachesItsMirrorAtEveryClose)
{
    // Set before the document is rendered, so the control is built with the wheel from the start.
    host->setOptions({.touchDropDowns = true});
    render(documentOf(
        "", "<p>Pick <select><option>a</option><option>bbb</option><option>ccc</option></select> one.</p>"));
    auto gap = first<SelectElement>();
    ASSERT_NE(gap, nullptr);
    // The gap's text in the flow is one of the longest options followed by filler. It keeps room
    // for the control and is not the choice.
    EXPECT_EQ(gap->text(), "bbb____.");
    QQuickItem* list = gap->getComponent();
    QSignalSpy changes(&gap->mirror, &EventMirror::changed);
    // One round of use: open, do something while open, then close with a press near the window's
    // lower left corner, away from the list.
    auto openAndPressOutside = [&](const std::function<void()>& meanwhile) {
        tap(list);
        ASSERT_TRUE(list->property("isOpen").toBool());
        meanwhile();
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, int(window.height()) - 5));
        settle();
        EXPECT_FALSE(list->property("isOpen").toBool());
    };
    // The expected texts are read from the control's own model, so the test does not depend on the
    // options standing in the order of the markup.
    const QStringList options = list->property("model").toStringList();
    QQuickItem* label = list->findChild<QQuickItem*>("labelDisplay");
    EXPECT_EQ(label->property("text").toString(), "");

    // Closed before anything was chosen, the wheel takes the row that its band showed.
    QString inTheBand;
    // The band's row has to be read while the wheel is open, so it is noted inside the round and
    // compared after the close.
    openAndPressOutside(
        [&] { inTheBand = options.value(find("spinner")->property("currentIndex").toInt()); });
    EXPECT_EQ(inTheBand, options.first());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(gap->selectedItem().text(), inTheBand);
    EXPECT_EQ(label->property("text").toString(), inTheBand);

    // The row that the wheel comes to is the gap's choice, reported at the close.
    openAndPressOutside([&] {
        tap(find("row1"));
        // The wheel turns to the tapped row over some time. Closing before it arrives could report
        // another row, so the test waits for the index.
        QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 1, 2000);
    });
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(gap->selectedItem().text(), options.at(1));

    // Opened again, the wheel stands at the choice, and each close reports it.
    openAndPressOutside([&] { EXPECT_EQ(find("spinner")->property("currentIndex").toInt(), 1); });
    // The choice is the same as before, yet the close still counts as a third change.
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(gap->selectedItem().text(), options.at(1));
}

// The unsupported button gets no control and one log entry, although the change of width makes the
// page lay out again. It must not keep the text input beside it from being placed.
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

// Renders a whole sample page and checks that its first gap stays aligned at both widths.
TEST_F(RichText, LaysTheSamplePageOutAtTwoWidths)
{
    const AllowQmlWarnings missing; // the sample's missing picture says so, as Qt's pictures do
    QFile file(QStringLiteral(SAMPLES_DIR "/richtext/sample.xhtml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    render(std::make_shared<XHTML>(xml::parse(QString::fromUtf8(file.readAll()), xml::Settings::verbatim())));
    std::vector<qreal> heights;
    for (const int width : {1024, 600}) {
        // Window and host are resized together, so the page fills the window and a grabbed picture
        // shows all of its width.
        window.resize(width, 900);
        host->setWidth(width);
        settle();
        heights.push_back(host->implicitHeight());
        auto gap = first<InputElement>();
        ASSERT_TRUE(gap->getComponent()->isVisible());
        EXPECT_EQ(gap->getComponent()->position(), gap->getElementBounds()->topLeft() - QPointF(0, 1));
        // Pictures are written only when the variable names a folder; an ordinary run leaves no
        // files.
        if (const QString folder = qEnvironmentVariable("RICHTEXT_SHOTS"); !folder.isEmpty())
            window.grabWindow().save(QStringLiteral("%1/sample-%2.png").arg(folder).arg(width));
    }
    // The same text at 600 pixels needs more lines than at 1024, so the page must be taller.
    EXPECT_GT(heights[1], heights[0]);
}

// Takes a drop target through its life: left empty, filled by a drop, let go on itself, emptied by
// dragging out, and untouched by a drop elsewhere. The loss of focus serves as the report that its
// answer changed.
TEST_F(RichText, ADropOnADropTargetReachesItsMirror)
{
    auto document = documentOf("<style>input { gap-after-padding: 6 }</style>",
                               "<p>Drag <span id='w'>word</span> into <input type='droptarget'/> here,"
                               " or type <input type='text'/>.</p>");
    render(document);
    auto gap = first<InputElement>();
    ASSERT_TRUE(gap->hasComponent());
    QSignalSpy losses(&gap->mirror, &EventMirror::focusLost);
    QSignalSpy commits(&gap->mirror, &EventMirror::valueCommitted);

    // Tapped and left while empty, a drop target has no answer to tell of.
    tap(gap->getComponent());
    ASSERT_TRUE(gap->getComponent()->hasActiveFocus());
    // The second input is the text gap; tapping it is what takes the focus from the drop target.
    tap(host->rootRenderFlow()->textFlow()->elementsOf<InputElement>().at(1)->getComponent());
    EXPECT_FALSE(gap->getComponent()->hasActiveFocus());
    EXPECT_EQ(losses.size(), 0);
    EXPECT_EQ(commits.size(), 0);
    // This is a handle onto the document's own node, so a change to its attributes, here or by the
    // host, is seen on both sides.
    const xml::Node word = document->selectOne("#w");
    DragManager::instance().doDrag(host, {{"text", QString("word")}, {"node", word}},
                                   QImage(10, 10, QImage::Format_ARGB32));
    // The drag is already under way after doDrag, so a move over the target and a release are
    // enough to drop.
    const QPoint over = gap->getComponent()->mapToScene(QPointF(2, 2)).toPoint();
    QTest::mouseMove(&window, over);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, over);
    settle();
    // The drop itself brings the one report. The gap keeps the word both as its value and as the
    // node it came from.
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
    // Drags the answer out by mouse. The first move of 20 pixels is there to turn the press into a
    // drag before the pointer heads for its goal.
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
    // An answer let go on its own gap is no change, so no second report comes.
    EXPECT_EQ(losses.size(), 1);
    dragOut(QPoint(2, 300));
    EXPECT_EQ(gap->value(), "");
    EXPECT_FALSE(gap->droppedNode());
    // Emptying the gap takes the marks off the source word, and the host names the gap in its
    // signal.
    EXPECT_EQ(word.attribute("class"), "");
    EXPECT_EQ(unmarked, std::vector<textflow::FlowElement*>{gap.get()});
    EXPECT_EQ(losses.size(), 2);

    // A drop elsewhere reaches nothing.
    DragManager::instance().doDrag(host, {{"text", QString("other")}});
    // Let go over empty ground, the word is lost to all, but the drag must still end, or the next
    // press would meet a drag in progress.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(2, 200));
    EXPECT_EQ(losses.size(), 2);
    EXPECT_FALSE(DragManager::instance().isDragging());
}

// Without padding from the stylesheet, a gap still has at least 44 pixels of width, and the text
// after it must start past that width, both before and after a one-letter word is dropped in.
TEST_F(RichText, AGapWithoutPaddingKeepsRoomForAFingerAndTakesADrop)
{
    auto document = documentOf("", "<p>Drag <span id='w'>a</span> into <input type='droptarget'/><span "
                                   "id='after'>. Type:</span> <input type='text'/></p>");
    render(document);
    const auto gaps = host->rootRenderFlow()->textFlow()->elementsOf<InputElement>();
    ASSERT_EQ(gaps.size(), 2u);
    const auto after = document->flowElementXmlBiMap().getFlowElement(document->selectOne("#after"));
    ASSERT_NE(after, nullptr);
    // Gives a control's rectangle in the root flow's coordinates, so it can be compared with the
    // bounds of text. A control that is absent gives an empty rectangle, which then fails the
    // width check.
    auto roomOf = [&](InputElement& gap) {
        QQuickItem* control = gap.getComponent();
        EXPECT_TRUE(control && control->isVisible());
        return control ? control->mapRectToItem(host->rootRenderFlow(),
                                                QRectF(0, 0, control->width(), control->height()))
                       : QRectF();
    };
    for (const auto& gap : gaps)
        EXPECT_GE(roomOf(*gap).width(), 44) << gap->type().toStdString();
    // The words after the drop target stand past its room, not under it.
    EXPECT_GE(host->rootRenderFlow()->boundsOf(*after).left(), roomOf(*gaps[0]).right() - 1);

    const xml::Node word = document->selectOne("#w");
    DragManager::instance().doDrag(host, {{"text", QString("a")}, {"node", word}},
                                   QImage(10, 10, QImage::Format_ARGB32));
    // 30 pixels in is well past a single letter but inside the 44, so this also shows that the
    // whole room takes a drop.
    const QPoint over = gaps[0]->getComponent()->mapToScene(QPointF(30, 4)).toPoint();
    QTest::mouseMove(&window, over);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, over);
    settle();
    EXPECT_EQ(gaps[0]->value(), "a");
    EXPECT_EQ(gaps[0]->droppedNode(), word);
    EXPECT_GE(roomOf(*gaps[0]).width(), 44) << "however short the word";
    EXPECT_GE(host->rootRenderFlow()->boundsOf(*after).left(), roomOf(*gaps[0]).right() - 1);
}

// Only the host part counts. A subdomain of a known service matches; the service's name in the
// path does not, nor does a host that merely ends in the same letters, and a relative path has no
// host.
TEST(VideoElement, KnowsAnOutsideServiceByItsHost)
{
    EXPECT_TRUE(VideoElement::isOutsideService("https://www.youtube.com/embed/abc"));
    EXPECT_TRUE(VideoElement::isOutsideService("https://player.vimeo.com/video/1"));
    EXPECT_FALSE(VideoElement::isOutsideService("https://example.org/youtube.com/clip.mp4"));
    EXPECT_FALSE(VideoElement::isOutsideService("https://notyoutube.com/clip.mp4"));
    EXPECT_FALSE(VideoElement::isOutsideService("content/ex1/clip.mp4"));
}

namespace {

/// A soft keyboard that the test shows and hides.
class TestKeyboard : public SoftKeyboard {
public:
    // Installs itself as the current keyboard for its lifetime. The destructor sets the current
    // one to null and does not bring back an earlier one.
    TestKeyboard() { SoftKeyboard::setCurrent(this); }
    ~TestKeyboard() override { SoftKeyboard::setCurrent(nullptr); }

    bool isVisible() const override { return shown; }
    QRectF rectangle() const override { return covered; }
    // The state is stored before the signal goes out, because listeners ask for the visibility and
    // the rectangle when they hear it.
    void show(QRectF area)
    {
        shown = true;
        covered = area;
        emit visibleChanged();
    }
    // The area is emptied along with the flag, so a listener finds no covered part of the screen.
    void hide()
    {
        shown = false;
        covered = {};
        emit visibleChanged();
    }

    bool shown = false;
    QRectF covered;
};

// The caller owns the item. A mistake in the markup fails the test with the component's message
// and still returns null, so a caller that goes on would use a null pointer.
QQuickItem* makeItem(QQmlEngine& engine, const char* qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    return item;
}

} // namespace

// Follows the room that the host adds to the scroller around it: it comes with the keyboard, stays
// while the focus moves between gaps, and goes with the keyboard or with the focus.
TEST_F(RichText, TheKeyboardKeepsRoomBelowTheTextAndTheGapAboveIt)
{
    TestKeyboard keyboard;
    // The host scrolls inside a page, with the marking button beside it.
    std::unique_ptr<QQuickItem> page(makeItem(engine, "import QtQuick\nimport QtQuick.Controls.Basic\n"
                                                      "Item { Flickable { objectName: 'scroller'; width: "
                                                      "parent.width; height: parent.height - 50; clip: true }"
                                                      "Button { objectName: 'marking'; y: parent.height - 48;"
                                                      "text: 'Marking' } }"));
    show(*page);
    auto* scroller = page->findChild<QQuickItem*>("scroller");
    // A Flickable scrolls the children of its content item, so the host has to be placed there and
    // not in the Flickable itself.
    host->setParentItem(scroller->property("contentItem").value<QQuickItem*>());
    host->setWidth(scroller->width());
    QString lead;
    // Forty paragraphs put the gaps low on the page, where the keyboard would cover them.
    for (int i = 0; i < 40; ++i)
        lead += "<p>A line of text before the gaps, to take room.</p>";
    render(documentOf("<style>input { gap-after-padding: 5 }</style>",
                      lead + "<p>One <input type='text'/> and two <input type='text'/>.</p>"));
    // The scroller does not learn the host's height by itself; without this it would have nothing
    // to scroll.
    scroller->setProperty("contentHeight", host->implicitHeight());
    settle();
    auto gaps = host->rootRenderFlow()->textFlow()->elementsOf<InputElement>();
    QQuickItem* first = gaps.at(0)->getComponent();
    QQuickItem* second = gaps.at(1)->getComponent();
    const QRectF keyboardArea(0, window.height() - 320, window.width(), 320);

    tap(first);
    ASSERT_TRUE(first->hasActiveFocus());
    keyboard.show(keyboardArea);
    settle();
    // The margin is the keyboard's whole height of 320, although the scroller ends 50 pixels above
    // the bottom of the page.
    EXPECT_EQ(scroller->property("bottomMargin").toDouble(), 320);
    EXPECT_LE(first->mapToScene(QPointF(0, first->height())).y(), keyboardArea.top());

    // Focus going on to the other gap keeps the room and brings that gap above the keyboard.
    scroller->setProperty("contentY", 0);
    settle();
    // Makes sure that the second gap really is under the keyboard after scrolling back, as the
    // check below would prove nothing otherwise.
    ASSERT_GT(second->mapToScene(QPointF(0, second->height())).y(), keyboardArea.top());
    second->forceActiveFocus();
    settle();
    EXPECT_EQ(scroller->property("bottomMargin").toDouble(), 320);
    EXPECT_LE(second->mapToScene(QPointF(0, second->height())).y(), keyboardArea.top());

    // Dismissed by the learner, the room goes.
    keyboard.hide();
    EXPECT_EQ(scroller->property("bottomMargin").toDouble(), 0);

    // Tapping the marking button takes the room away with the focus.
    tap(first);
    keyboard.show(keyboardArea);
    settle();
    QSignalSpy losses(&gaps.at(0)->mirror, &EventMirror::focusLost);
    // The test keyboard is still shown at this point, so it is the loss of focus alone that takes
    // the room away. The gap reports that loss as usual.
    tap(page->findChild<QQuickItem*>("marking"));
    EXPECT_EQ(scroller->property("bottomMargin").toDouble(), 0);
    EXPECT_EQ(losses.size(), 1);

    // With a scroller remembered, Enter gives it the focus: the keyboard can go and the page stays.
    tap(second);
    keyboard.show(keyboardArea);
    settle();
    // The scroll position is noted before Enter, to show that handing over the focus does not move
    // the page.
    const qreal scrolled = scroller->property("contentY").toDouble();
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(scroller->hasActiveFocus());
    EXPECT_EQ(scroller->property("contentY").toDouble(), scrolled);
    // The host belongs to the fixture and the page to this test, so the host leaves the page
    // before the page is destroyed.
    host->setParentItem(nullptr);
}

// A tap on another row only turns the wheel. A tap on the row it stands at, or on the open button,
// closes it, and only a close is reported.
TEST_F(RichText, TheWheelClosesOnItsChosenRowAndMovesOnAnother)
{
    host->setOptions({.touchDropDowns = true});
    render(documentOf(
        "", "<p>Pick <select><option>a</option><option>bbb</option><option>ccc</option></select> one.</p>"));
    auto gap = first<SelectElement>();
    QQuickItem* list = gap->getComponent();
    QSignalSpy changes(&gap->mirror, &EventMirror::changed);
    tap(list);
    ASSERT_TRUE(list->property("isOpen").toBool());
    settle();
    // The wheel starts at the first row; a tap on the next moves the wheel there and keeps it open.
    tap(find("row1"));
    QTRY_COMPARE_WITH_TIMEOUT(list->property("currentIndex").toInt(), 1, 2000);
    EXPECT_TRUE(list->property("isOpen").toBool());
    // The index has already moved to 1, but nothing is reported while the wheel is open.
    EXPECT_EQ(changes.size(), 0);
    settle();
    QTest::qWait(400); // the wheel's own move
    tap(find("row1"));
    EXPECT_FALSE(list->property("isOpen").toBool());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(gap->selectedItem().text(), list->property("model").toStringList().at(1));

    // A press on the open button leaves the wheel to the button, which closes it; that too is a change.
    tap(list);
    ASSERT_TRUE(list->property("isOpen").toBool());
    tap(list);
    EXPECT_FALSE(list->property("isOpen").toBool());
    EXPECT_EQ(changes.size(), 2);

    gap->setEnabled(false);
    settle();
    // A disabled wheel fades to half and loses its open button.
    EXPECT_EQ(list->opacity(), 0.5);
    EXPECT_FALSE(list->findChild<QQuickItem*>("openButton")->isVisible());
}

// Opens wheels of two, three, four and six options. The shorter ones are the delicate cases,
// because a wheel with a fixed number of rows would show empty or repeated ones.
TEST_F(RichText, TheWheelShowsEveryOptionWhenItOpens)
{
    host->setOptions({.touchDropDowns = true});
    for (const QStringList& options :
         {QStringList{"blue", "green"}, QStringList{"blue", "green", "red"},
          QStringList{"one", "two", "three", "four"}, QStringList{"a", "b", "c", "d", "e", "f"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        QString select = "<select>";
        for (const QString& option : options)
            select += "<option>" + option + "</option>";
        render(documentOf("", "<p>Pick " + select + "</select> one.</p>"));
        QQuickItem* list = first<SelectElement>()->getComponent();
        tap(list);
        ASSERT_TRUE(list->property("isOpen").toBool());
        settle();
        QTest::qWait(200); // the band's glide
        // The popup's content is reached through its property, since it is not a child of the
        // gap's control on screen.
        auto* content = list->findChild<QObject*>("dropDown")->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        const QRectF wheel = content->mapRectToScene(content->boundingRect());
        // Each option on a row of its own inside the wheel, and no row without one.
        QStringList seen;
        // Collects the content and everything below it. The list grows while it is walked, hence
        // the index.
        QList<QQuickItem*> items{content};
        for (qsizetype i = 0; i < items.size(); ++i)
            items += items[i]->childItems();
        for (QQuickItem* row : std::as_const(items)) {
            if (!row->objectName().startsWith("row") || !row->isVisible())
                continue;
            const QRectF at = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            // Rows turned out of sight still exist as items; less than a pixel inside the wheel
            // counts as not shown.
            if (wheel.intersected(at).height() < 1)
                continue;
            // The row is shrunk by a pixel on each side, so rounding at the wheel's edge does not
            // count as sticking out.
            EXPECT_TRUE(wheel.contains(at.adjusted(1, 1, -1, -1)))
                << row->property("text").toString().toStdString();
            EXPECT_GE(at.height(), 44);
            EXPECT_FALSE(row->property("text").toString().isEmpty());
            seen.append(row->property("text").toString());
        }
        // Both lists are sorted, as the wheel may start at any row. A repeated or absent option
        // still makes them differ.
        seen.sort();
        QStringList all = options;
        all.sort();
        EXPECT_EQ(seen, all);
        // Allows 44 pixels a row and 4 to spare: two options may take 92, six may take 268.
        EXPECT_LE(wheel.height(), options.size() * 44 + 4) << "no empty rows";
        // Closes the wheel so that the next round does not start with an open popup.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, int(window.height()) - 5));
        settle();
        EXPECT_FALSE(list->property("isOpen").toBool());
    }
}

// Runs the wheel and the plain list through the same checks. With the host 40 pixels from the
// bottom there is no room below the gap, so the popup must open upwards, stay inside the window
// and leave the gap uncovered.
TEST_F(RichText, ADropDownNearTheBottomOpensAboveItsGapWithEveryOptionInReach)
{
    for (const bool wheel : {true, false}) {
        SCOPED_TRACE(wheel ? "wheel" : "list");
        host->setOptions({.touchDropDowns = wheel});
        render(documentOf(
            "",
            "<p>Pick <select><option>a</option><option>bbb</option><option>ccc</option></select> one.</p>"));
        host->setY(window.height() - 40);
        settle();
        auto gap = first<SelectElement>();
        QQuickItem* list = gap->getComponent();
        tap(list);
        ASSERT_TRUE(list->property("isOpen").toBool());
        settle();
        auto* content = list->findChild<QObject*>("dropDown")->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        const QRectF shown = content->mapRectToScene(content->boundingRect());
        const QRectF under = list->mapRectToScene(list->boundingRect());
        EXPECT_GE(shown.top(), 0);
        EXPECT_LE(shown.bottom(), window.height());
        EXPECT_LE(shown.bottom(), under.top() + 1) << "over the gap, which it leaves in sight";

        // The last option: the list shows it at once; the wheel comes to it a row at a time.
        for (int round = 0; round < 5 && list->property("isOpen").toBool(); ++round) {
            const int at = list->property("currentIndex").toInt();
            tap(find("row" + QString::number(wheel && at < 2 ? std::max(at, 0) + 1 : 2)));
            QTest::qWait(wheel ? 400 : 0); // the wheel's own move
        }
        EXPECT_FALSE(list->property("isOpen").toBool());
        EXPECT_EQ(gap->selectedItem().text(), list->property("model").toStringList().at(2));
    }
    // Puts the host back at the top, undoing the shift that both rounds made.
    host->setY(0);
}

// Unlike the wheel, the plain list closes at the first pick and reports nothing when it is closed
// without one.
TEST_F(RichText, APlainDropDownReportsAPickAndStaysBrightWhenDisabled)
{
    render(documentOf("", "<p>Pick <select><option>one</option><option>two</option></select>.</p>"));
    auto gap = first<SelectElement>();
    QQuickItem* list = gap->getComponent();
    // The arrow is 11 pixels wide, so this x centres it in the button.
    EXPECT_EQ(list->findChild<QQuickItem*>("arrowGroup")->x(),
              (list->findChild<QQuickItem*>("openButton")->width() - 11) / 2);
    QSignalSpy changes(&gap->mirror, &EventMirror::changed);
    tap(list);
    ASSERT_TRUE(list->property("isOpen").toBool());
    tap(find("row1"));
    EXPECT_FALSE(list->property("isOpen").toBool());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(gap->selectedItem().text(), list->property("model").toStringList().at(1));

    // Opened and closed again without a pick, nothing changed.
    tap(list);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, int(window.height()) - 5));
    settle();
    EXPECT_FALSE(list->property("isOpen").toBool());
    EXPECT_EQ(changes.size(), 1);

    gap->setEnabled(false);
    settle();
    // Disabled, the plain style keeps its full opacity and its line, and only the open button
    // goes.
    EXPECT_EQ(list->opacity(), 1);
    EXPECT_FALSE(list->findChild<QQuickItem*>("openButton")->isVisible());
    EXPECT_TRUE(list->findChild<QQuickItem*>("line")->isVisible());
}

// One document is imported by two hosts side by side, and neither may leave its styles or controls
// in the other. The fixture's host uses the window's options; the second has its own.
TEST_F(RichText, TwoHostsShowOneDocumentAtOnceEachWithItsOptions)
{
    // The window's options, as the player sets them, hold for the host that has none of its own.
    RichTextOptions::setFor(
        window, {.medium = "ios", .fontSizeOffset = 4, .touchDropDowns = true, .tabletGaps = true});
    XHTMLRichText pointer;
    pointer.setEngine(&engine);
    pointer.setBehaviours(
        {[](XHTMLRichText& container) { return std::make_unique<OverlayBehaviour>(container); }});
    // Options of its own replace the window's as a whole. Only the medium is named here, so the
    // font offset, the wheel and the tablet gaps of the window do not apply to this host.
    pointer.setOptions({.medium = "android"});
    pointer.setParentItem(window.contentItem());
    pointer.setY(300);
    pointer.setWidth(window.width());
    auto document = documentOf("<style>p { font-size: 12px } @media ios { em { color: #ff0000 } }</style>",
                               "<p>Pick <select><option>a</option><option>b</option></select> or type "
                               "<input type='text'/>, <em>now</em>.</p>");
    pointer.setXhtml(document);
    pointer.setNodeId("body");
    render(document);
    ASSERT_NE(pointer.rootRenderFlow(), nullptr);

    auto firstOf = [](XHTMLRichText& shown, const QString& typeName) {
        textflow::FlowElement* found = nullptr;
        // The walk goes over the whole flow; the test on found keeps the first match.
        shown.rootRenderFlow()->textFlow()->walk([&](textflow::FlowElement& element) {
            if (!found && element.typeName() == typeName)
                found = &element;
        });
        return found;
    };
    auto formatOf = [&](XHTMLRichText& shown, const char* typeName, const char* name) {
        textflow::FlowElement* element = firstOf(shown, typeName);
        // The word none marks an element that was not found, which keeps it apart from an element
        // whose format has no such value and gives an empty text.
        return element ? element->format.value(name) : QString("none");
    };
    // 12 pixels with the window's offset of 4 make 16; the other host keeps 12.
    EXPECT_EQ(formatOf(*host, "p", "fontSize"), "16");
    EXPECT_EQ(formatOf(pointer, "p", "fontSize"), "12");
    EXPECT_EQ(formatOf(*host, "em", "color"), "#ff0000");
    // The red belongs to the ios rule, so the android host must find no colour at all.
    EXPECT_EQ(formatOf(pointer, "em", "color"), "");
    EXPECT_TRUE(controlHas<SelectElement>(*host, "spinner"));
    EXPECT_FALSE(controlHas<SelectElement>(pointer, "spinner"));
    EXPECT_TRUE(controlHas<InputElement>(*host, "dropTargetBorder"));
    EXPECT_FALSE(controlHas<InputElement>(pointer, "dropTargetBorder"));
    EXPECT_GT(host->rootRenderFlow()->height(), pointer.rootRenderFlow()->height()) << "the larger type";
    // The second host is local to the test and is taken out of the window before it is destroyed.
    pointer.setParentItem(nullptr);
}

// In the tablet skin a typed gap has a border and a drop target an underline; in the pointer skin
// both have a line. Disabling must never fade them, and in the pointer skin it turns the line
// grey.
TEST_F(RichText, TypedGapsAndDropTargetsTakeTheSkinOfTheDevice)
{
    const auto named = [](QQuickItem* control, const char* name) {
        auto* found = control->findChild<QQuickItem*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "pointer");
        host->setOptions({.tabletGaps = tablet});
        render(documentOf("<style>input { gap-after-padding: 5 }</style>",
                          "<p>Type <input type='text'/> or drop <input type='droptarget'/>.</p>"));
        const auto gaps = host->rootRenderFlow()->textFlow()->elementsOf<InputElement>();
        ASSERT_EQ(gaps.size(), 2u);
        QQuickItem* typed = gaps[0]->getComponent();
        QQuickItem* target = gaps[1]->getComponent();
        if (tablet) {
            EXPECT_TRUE(named(typed, "border")->isVisible());
            EXPECT_FALSE(named(typed, "dropTargetBorder")->isVisible());
            EXPECT_FALSE(named(target, "border")->isVisible());
            // The visible underline is the first child of the named item, so it is measured and
            // not its parent.
            QQuickItem* underline = named(target, "dropTargetBorder")->childItems().value(0);
            ASSERT_NE(underline, nullptr);
            EXPECT_TRUE(underline->isVisible());
            EXPECT_EQ(underline->mapRectToItem(target, underline->boundingRect()),
                      QRectF(-2, target->height(), target->width() + 1, 1))
                << "along the bottom edge, from 2 px left to 1 px short of the right edge";
        } else {
            for (QQuickItem* control : {typed, target})
                EXPECT_TRUE(named(control, "line")->isVisible());
        }
        // The colour is taken while the gap is still enabled, for comparison after it is disabled.
        // The tablet skin is not compared, so an unset colour will do there.
        const QColor enabledLine =
            tablet ? QColor() : named(typed, "line")->property("color").value<QColor>();
        for (const auto& gap : gaps)
            gap->setEnabled(false);
        settle();
        EXPECT_EQ(typed->opacity(), 1);
        EXPECT_EQ(target->opacity(), 1);
        if (!tablet) {
            EXPECT_EQ(typed->state(), "disabled");
            EXPECT_NE(named(typed, "line")->property("color").value<QColor>(), enabledLine) << "grey";
        }
    }
}

// Measures where the text begins and ends inside the field, so that a skin whose margins scroll or
// cut off a letter is noticed.
TEST_F(RichText, AGapShowsItsWholeTextInEverySkin)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "pointer");
        host->setOptions({.tabletGaps = tablet});
        render(documentOf("", "<p>It is <input type='text'/> and <input type='droptarget'/> here.</p>"));
        for (const auto& gap : host->rootRenderFlow()->textFlow()->elementsOf<InputElement>()) {
            // Room for exactly the word, as a gap sized by its longest answer has.
            gap->setValue("large");
            // Lays the page out again with the new value, so the field gets the width of this
            // word.
            host->rootRenderFlow()->relayout();
            settle();
            QQuickItem* field = gap->getComponent();
            ASSERT_NE(field, nullptr);
            QRectF first, last;
            QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                                      Q_ARG(int, 0));
            // Position 5 is the one after the last letter of the five-letter word, so its left
            // edge is where the text ends.
            QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, last),
                                      Q_ARG(int, 5));
            EXPECT_GE(first.left(), 0) << gap->type().toStdString();
            // A bordered gap keeps its text off the border, which may leave the end a little past it.
            EXPECT_LE(last.left(), field->width() + 3) << gap->type().toStdString();
            const QRectF shown = field->mapRectToScene(field->boundingRect());
            // The field must not reach past the left edge of the window either.
            EXPECT_GE(shown.left(), 0);
        }
    }
}

// One drag changes two answers, so each gap must report once: the one that gains the word and the
// one that loses it.
TEST_F(RichText, AnAnswerDraggedFromOneGapToAnotherMovesThere)
{
    auto document = documentOf("<style>input { gap-after-padding: 6 }</style>",
                               "<p><span id='w'>word</span>: <input type='droptarget'/> or "
                               "<input type='droptarget'/>.</p>");
    render(document);
    auto gaps = host->rootRenderFlow()->textFlow()->elementsOf<InputElement>();
    const xml::Node word = document->selectOne("#w");
    // Fills the first gap from code. The spies are made afterwards and so do not count this.
    gaps.at(0)->dragDrop(word, nullptr, "word");
    settle();
    QSignalSpy leftLosses(&gaps.at(0)->mirror, &EventMirror::focusLost);
    QSignalSpy rightLosses(&gaps.at(1)->mirror, &EventMirror::focusLost);

    const QPoint from = gaps.at(0)->getComponent()->mapToScene(QPointF(4, 4)).toPoint();
    const QPoint to = gaps.at(1)->getComponent()->mapToScene(QPointF(6, 4)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    // A first move within reach starts the drag; the next carries the word to the other gap.
    QTest::mouseMove(&window, from + QPoint(20, 0));
    QTest::mouseMove(&window, to);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    settle();
    EXPECT_EQ(gaps.at(1)->value(), "word");
    EXPECT_EQ(gaps.at(1)->droppedNode(), word);
    EXPECT_EQ(gaps.at(0)->value(), "");
    EXPECT_FALSE(gaps.at(0)->droppedNode());
    EXPECT_EQ(rightLosses.size(), 1);
    EXPECT_EQ(leftLosses.size(), 1);
}

// The host shows nothing until a linked stylesheet has arrived. Meanwhile its document may be
// replaced or the host deleted, and the late answer must then neither bring the old document back
// nor reach a deleted object.
TEST_F(RichText, ReplacingOrRemovingADocumentWhileItsStylesheetLoadsIsSafe)
{
    // A server that answers only when the test says so.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString link =
        QString("<link rel='stylesheet' href='http://127.0.0.1:%1/slow.css'/>").arg(server.serverPort());
    // Lets the connections come in, reads each request and answers it with one rule. It runs only
    // where the test calls it, so the test decides at which moment a load ends.
    auto answerAll = [&server] {
        QTest::qWait(100);
        while (QTcpSocket* client = server.nextPendingConnection()) {
            client->waitForReadyRead(500);
            client->write("HTTP/1.1 200 OK\r\nContent-Type: text/css\r\nContent-Length: 18\r\n"
                          "Connection: close\r\n\r\np { color: #0a0b0c }");
            client->flush();
        }
    };

    host->setXhtml(documentOf(link, "<p>first</p>"));
    host->setNodeId("body");
    settle();
    // Still waiting for the stylesheet, so no layout has been made.
    EXPECT_EQ(host->rootRenderFlow(), nullptr);
    render(documentOf("", "<p>second</p>")); // the host held the only hold on the first document
    ASSERT_NE(host->rootRenderFlow(), nullptr);
    answerAll();
    settle();
    // The answer to the first document's request has arrived by now, and the second document must
    // still be the one shown.
    EXPECT_TRUE(host->rootRenderFlow()->composition()->flow().text().contains("second"));

    // Answered while the host still waits, the stylesheet is used.
    host->setXhtml(documentOf(link, "<p>third</p>"));
    settle();
    // The second document's flow is already gone while the third waits: the host does not go on
    // showing the old page.
    EXPECT_EQ(host->rootRenderFlow(), nullptr);
    answerAll();
    QTRY_VERIFY_WITH_TIMEOUT(host->rootRenderFlow() != nullptr, 5000);
    EXPECT_EQ(host->css()->style(host->xhtml()->selectOne("p")).text("color"), "#0a0b0c");

    // The host itself goes while the next one loads.
    host->setXhtml(documentOf(link, "<p>fourth</p>"));
    settle();
    // The pointer is emptied first, so the fixture has nothing left to delete; the answer comes
    // after the host is gone.
    delete std::exchange(host, nullptr);
    answerAll();
    QTest::qWait(100);
}

// Puts two players in one paragraph, one with its full-screen button turned off by the markup, and
// checks that leaving full screen restores the size the markup gave.
TEST_F(RichText, AVideoKeepsItsFullScreenButtonOffAndItsSizeAfterFullScreen)
{
    registerMediaTypes();
    SkinnableComponent::setDefaultEngine(&engine);
    const QString clip = QStringLiteral(SAMPLES_DIR "/media/lighthouse.mp4");
    // The flag is written in capitals on purpose: its case must not matter.
    render(documentOf("", "<p><video src='" + clip
                              + "' width='320' height='180' fullScreenDisabled='TRUE'/> "
                                "and <video src='"
                              + clip + "' width='200' height='120'/></p>"));
    auto videos = host->rootRenderFlow()->textFlow()->elementsOf<VideoElement>();
    auto* locked = qobject_cast<MovraVideoPlayer*>(videos.at(0)->getComponent());
    auto* free = qobject_cast<MovraVideoPlayer*>(videos.at(1)->getComponent());
    ASSERT_TRUE(locked && free);
    settle();
    ASSERT_TRUE(locked->fullScreenButton && free->fullScreenButton);
    EXPECT_FALSE(locked->fullScreenButton->isEnabled());
    // A player that cannot play on this machine may have the button off for that reason, so the
    // expectation follows its own state.
    EXPECT_EQ(free->fullScreenButton->isEnabled(), !free->isUnavailable());

    window.setVisibility(QWindow::FullScreen);
    settle();
    // Gives the player a screen-sized area by hand while the window is full screen; after the
    // return it must be back at 200 by 120.
    free->setSize(QSizeF(1024, 768));
    window.setVisibility(QWindow::Windowed);
    settle();
    EXPECT_EQ(free->size(), QSizeF(200, 120));
}

// Plays a real clip and listens to the sound output, so it needs a sound server and is skipped
// where there is none.
TEST_F(RichText, AVideoThatWaitsShowsItsFirstFrameIsHeardWhenPlayedAndPlaysAgainAfterItsEnd)
{
    test::Ear ear;
    if (!ear.canHear())
        GTEST_SKIP() << "No sound server to listen to";
    registerMediaTypes();
    SkinnableComponent::setDefaultEngine(&engine);
    render(documentOf("",
                      "<p><video src='file://" SAMPLES_DIR "/media/lighthouse.mp4' width='200' height='150' "
                      "autoPlay='false'/></p>"));
    auto* video = qobject_cast<MovraVideoPlayer*>(first<VideoElement>()->getComponent());
    ASSERT_TRUE(video && video->videoDisplay && video->currentTimeDisplay && video->durationDisplay
                && video->scrubBar);
    const auto inWindow = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // The picture's area is kept in window coordinates, because colours are counted in the window
    // and not in the item.
    const QRectF picture = inWindow(video->videoDisplay->item());
    // Polls while the event loop runs, which the player needs in order to go on loading and
    // playing.
    const auto wait = [](const std::function<bool()>& condition, int milliseconds) {
        return QTest::qWaitFor(condition, milliseconds);
    };

    // More than 20 colours can only come from a picture; a player still waiting shows a plain
    // ground.
    EXPECT_TRUE(wait([&] { return test::coloursIn(window, picture) > 20; }, 10000)) << "its first frame";
    EXPECT_TRUE(ear.hearsSilence(500)) << "before the learner plays it";
    EXPECT_EQ(video->skinState(), "stopped");
    EXPECT_EQ(video->currentTimeDisplay->text(), "0:00");
    auto* knob = video->scrubBar->item()->property("handle").value<QQuickItem*>();
    ASSERT_TRUE(knob);
    // A time display that is hidden cannot be covered, so only visible ones are compared with the
    // knob.
    for (QQuickItem* time : {video->currentTimeDisplay->item(), video->durationDisplay->item()}) {
        EXPECT_FALSE(time->isVisible() && inWindow(knob).intersects(inWindow(time)))
            << "the knob leaves the time readable";
    }

    tap(video->playPauseButton->item());
    EXPECT_TRUE(ear.hearsSound(2000)) << "the video is heard as well as seen";

    // Any state but playing ends the wait. If the clip never stops, the test fails after ten
    // seconds instead of hanging.
    ASSERT_TRUE(wait([&] { return video->skinState() != "playing"; }, 10000)) << "it plays to its end";
    QTest::qWait(300);
    tap(video->playPauseButton->item());
    EXPECT_TRUE(ear.hearsSound(2000)) << "played again after its end";
    // The running time has to move again as well, not just the sound.
    EXPECT_TRUE(wait([&] { return video->currentTimeDisplay->text() == "0:01"; }, 3000));
}

// Asks for the bounds of single characters by their position in the flow, and writes the flow out
// with the class behind each tag.
TEST_F(RichText, MeasuresOneCharacterAndWritesAFlowOutAsXml)
{
    render(documentOf("", "<p>ab<b>c</b><img width='10' height='8'/></p>"));
    FloatableTextFlow* flow = host->rootRenderFlow()->textFlow();
    const auto a = FtxUtil::getAtomBounds(*flow, 0);
    const auto b = FtxUtil::getAtomBounds(*flow, 1);
    ASSERT_TRUE(a && b);
    EXPECT_GT(a->width(), 0);
    // The second letter starts where the first one ends, give or take a pixel of rounding.
    EXPECT_NEAR(b->x(), a->right(), 1);
    EXPECT_EQ(b->y(), a->y());
    // A position past the end of the text gives no bounds rather than an empty rectangle.
    EXPECT_FALSE(FtxUtil::getAtomBounds(*flow, 99));
    // The bold text keeps its tag name but is a span by class, as is the text without a tag of its
    // own.
    EXPECT_EQ(FtxUtil::dumpTextFlow(flow),
              "<TextFlow class=\"FloatableTextFlow\"><p class=\"ParagraphElement\"><span "
              "class=\"SpanElement\">ab</span><b class=\"SpanElement\">c</b><img "
              "class=\"InlineGraphicElement\" width=\"10\" height=\"8\"/></p></TextFlow>");
    EXPECT_EQ(FtxUtil::dumpTextFlow(nullptr), "");
}

namespace {

/// The colour of the window at a point of an item, as #rrggbb.
std::string pixelOf(const QImage& shot, const QQuickItem& item, QPointF at)
{
    // A grabbed image counts device pixels, so the point is scaled: at a ratio of 2, the point
    // 10.5 is read at pixel 21.
    const QPointF scene = item.mapToScene(at) * shot.devicePixelRatio();
    return shot.pixelColor(int(scene.x()), int(scene.y())).name().toStdString();
}

} // namespace

// Reads the border from the screen on all four sides of three boxes, one that fits its text and
// two cells of fixed width, to catch a side that is cut off, too thin or drawn outside its box.
TEST_F(RichText, DrawsEveryBorderWholeInsideTheBoxWithEvenRoomAroundTheText)
{
    render(documentOf(
        "<style>.word { display: inline-block; border: 2px solid #ff0000; background-color: #00ff00;"
        " padding: 3px }"
        ".row { display: table-row } .cell { display: table-cell; width: 120px;"
        " border: 1px solid #0000ff; background-color: #ffff00 }</style>",
        "<p>Drag <span class='word'>boxed</span> here.</p>"
        "<div class='row'><div class='cell'>one</div><div class='cell'>two</div></div>"));
    RenderFlow* root = host->rootRenderFlow();
    ASSERT_EQ(root->childRenderFlows().size(), 2u);
    // The root holds the inline box and the row. The row has no border, so its two cells are taken
    // in its place.
    std::vector<RenderFlow*> boxes{root->childRenderFlows()[0]};
    for (RenderFlow* cell : root->childRenderFlows()[1]->childRenderFlows())
        boxes.push_back(cell);
    ASSERT_EQ(boxes.size(), 3u);
    const QImage shot = window.grabWindow();
    for (RenderFlow* box : boxes) {
        SCOPED_TRACE(box->textFlow()->firstLeaf()->text().toStdString());
        const FloatableTextFlow& flow = *box->textFlow();
        const qreal border = flow.borderTop.width;
        const std::string edge = QColor::fromRgb(flow.borderTop.colour).name().toStdString();
        const std::string ground = QColor::fromRgba(*flow.backgroundColor).name().toStdString();
        // The samples are taken at the middle of each side, away from the corners where two sides
        // meet.
        const qreal w = box->width(), h = box->height();
        // The outermost pixel of each side is the border's, and the one a border width in is the ground's.
        const std::pair<QPointF, QPointF> sides[] = {{{w / 2, 0.5}, {0, 1}},
                                                     {{w - 0.5, h / 2}, {-1, 0}},
                                                     {{w / 2, h - 0.5}, {0, -1}},
                                                     {{0.5, h / 2}, {1, 0}}};
        // For the top of a 2 pixel border this reads at 0.5, 1.5 and 2.5: border, border, ground.
        // For 1 pixel the first two fall on the same spot.
        for (const auto& [outer, inward] : sides) {
            EXPECT_EQ(pixelOf(shot, *box, outer), edge) << outer.x() << "," << outer.y();
            EXPECT_EQ(pixelOf(shot, *box, outer + inward * (border - 1)), edge);
            EXPECT_EQ(pixelOf(shot, *box, outer + inward * border), ground);
        }
        // The text keeps as much room from the border on its right as on its left, and below as above.
        const auto padding = flow.padding();
        EXPECT_EQ(padding.left, padding.right);
        EXPECT_EQ(padding.top, padding.bottom);
    }
    // The dynamic box is as wide as its text and the room on both sides of it.
    RenderFlow* word = boxes[0];
    const auto padding = word->textFlow()->padding();
    // The sum has no term of its own for the border, so the flow's padding has to include it.
    EXPECT_EQ(word->width(), padding.left + word->composition()->contentWidth() + padding.right);
}

// A class set after the layout has to bring its background, and taking the class away has to
// remove it again.
TEST_F(RichText, ABackgroundThatAClassBringsLaterShowsBehindItsText)
{
    const XHTMLPtr document = documentOf("<style>.selected { background-color: #ff00ff }</style>",
                                         "<p>Pick <span id='choice'>this answer</span> now.</p>");
    render(document);
    const xml::Node node = document->getElementById("choice");
    const auto element = document->flowElementXmlBiMap().getFlowElement(node);
    ASSERT_NE(element, nullptr);
    RenderFlow* root = host->rootRenderFlow();
    const QRectF word = root->boundsOf(*element);
    ASSERT_FALSE(word.isEmpty());
    // A pixel inside the corner, where the background is seen rather than a letter.
    const QPointF corner = word.topLeft() + QPointF(1, 1);
    EXPECT_NE(pixelOf(window.grabWindow(), *root, corner), "#ff00ff");

    node.setAttribute("class", "selected");
    // Changing the attribute alters only the XML node; this marks the flow element so that its
    // format is worked out again when events settle.
    FtxUtil::markFlowElementFormatChanged(*element, true);
    settle();
    EXPECT_EQ(pixelOf(window.grabWindow(), *root, corner), "#ff00ff");
    // The text beside it keeps the page's ground.
    EXPECT_NE(pixelOf(window.grabWindow(), *root, word.topLeft() - QPointF(6, -1)), "#ff00ff");

    node.setAttribute("class", "");
    FtxUtil::markFlowElementFormatChanged(*element, true);
    settle();
    EXPECT_NE(pixelOf(window.grabWindow(), *root, corner), "#ff00ff");
}

// Uses a picture of 40 by 20, so the side that is not given must come out at twice or half the
// other. Styles go before attributes, and only a width and height given together may distort it.
TEST_F(RichText, APictureGivenOneSideKeepsItsProportions)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = folder.filePath("wide.png");
    ASSERT_TRUE(image.save(path));
    // Percentages are taken of this width: 50 percent is 300, and 25 percent is 150. In the class
    // that gives both sides in percent, the height follows the proportions, 75 for 150, instead of
    // its own figure.
    host->setWidth(600);
    const struct {
        const char* markup;
        QSizeF shown;
    } cases[] = {
        {"<img src='wide.png'/>", {40, 20}},
        {"<img src='wide.png' width='80'/>", {80, 40}},
        {"<img src='wide.png' class='fixed'/>", {120, 60}},
        {"<img src='wide.png' height='30'/>", {60, 30}},
        {"<img src='wide.png' width='50%'/>", {300, 150}},
        {"<img src='wide.png' class='share' width='10'/>", {150, 75}},
        {"<img src='wide.png' width='100' height='10'/>", {100, 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.markup);
        // The short name in the table keeps the trace readable; the markup that is rendered gets
        // the full path.
        render(documentOf("<style>.fixed { width: 120px } .share { width: 25%; height: 10% }</style>",
                          QStringLiteral("<p>%1</p>").arg(QString(each.markup).replace("wide.png", path))));
        RenderFlow* root = host->rootRenderFlow();
        QQuickItem* shown = nullptr;
        // The picture loads on its own time, so the search repeats until a visible picture item is
        // ready, which is status 1, and has the expected size.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (QQuickItem* child : root->childItems()) {
                if (child->property("richtextPicture").isValid() && child->isVisible()
                    && child->property("status").toInt() == 1 && child->size() == each.shown)
                    shown = child;
            }
            return shown != nullptr;
        }));
        // Reads the last pixel at the lower right: the item's size alone would not show that the
        // picture fills it.
        EXPECT_EQ(
            pixelOf(window.grabWindow(), *shown, QPointF(each.shown.width() - 1, each.shown.height() - 1)),
            "#008080");
    }
}

// A style that asks for no markers must not remove them, and neither must a later change of class
// that restyles the list.
TEST_F(RichText, AListKeepsItsMarkersWhateverItsStyleSaysAndWhenStyledAgain)
{
    const XHTMLPtr document =
        documentOf("<style>ul { list-style-type: none } .chosen { font-weight: bold }</style>",
                   "<ul id='list'><li>an item</li></ul>");
    render(document);
    RenderFlow* root = host->rootRenderFlow();
    const auto list = document->flowElementXmlBiMap().getFlowElement(document->getElementById("list"));
    ASSERT_NE(list, nullptr);
    const QRectF item = root->boundsOf(*list);
    ASSERT_FALSE(item.isEmpty());
    // The marker stands in the indent left of the item's text.
    const QRectF marker = root->mapRectToScene(QRectF(0, item.top(), item.left() - 1, item.height()));
    // More than one colour in the strip means that something is drawn there besides the ground.
    EXPECT_GT(test::coloursIn(window, marker), 1);

    document->getElementById("list").setAttribute("class", "chosen");
    FtxUtil::markFlowElementFormatChanged(*list, true);
    settle();
    // The same strip is checked after restyling, so a marker that vanished or moved out of the
    // indent would be noticed.
    EXPECT_GT(test::coloursIn(window, marker), 1);
}
