/*
 * Drives XHTMLProxy through loading, repeating, refusing and failing documents, and checks which
 * notifications go out in which order. A reference is either fetched as a file over HTTP or, when
 * marked server side, asked for with the service's xhtmlLoad operation. Loaded documents are
 * remembered by reference, failed ones are not, and one menu may be open until a reset. Most tests
 * call load() and compare the names it returns, then read the last document or error from the
 * facade.
 */
#include "tests/services/Services.h"
#include "tests/support/Footprint.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace vindemar::test {

namespace {

class DocumentLoading : public Services {
protected:
    void SetUp() override
    {
        startSession();
        // The blank after "the" stands right before an element, where a parser that trims text
        // would lose it.
        writeFile("content/harbour/page.xml", "<orvel><body>the <b>end</b></body></orvel>");
    }

    // Each call makes a new reference, and a new one counts as another document even for the same
    // file name. A test that wants a repeat must keep the pointer.
    HrefPtr href(const QString& type, const QString& filename, bool serverSide = false) const
    {
        return std::make_shared<Href>(type, filename, config().paths.content, serverSide);
    }
    HrefPtr menuHref() const { return href(Href::MENU_XHTML, "1001/menu.xml", true); }

    QStringList load(const HrefPtr& reference)
    {
        // Returns the names of the notifications sent by the time the load has ended, including
        // those of an earlier load whose names were not yet taken.
        the<XHTMLProxy>().loadXHTML(reference);
        return outcome();
    }

    QStringList transformsSent() const
    {
        // Reads the first argument of the service call, so it is of use only after a server-side
        // load.
        const amf::Value transforms = service.argumentsOf("xhtmlLoad").at(0)["transforms"];
        QStringList names;
        for (const amf::Value& transform : transforms.list())
            names << transform.object().shortType().remove("Transform");
        return names;
    }
};

} // namespace

TEST_F(DocumentLoading, EachReferenceIsFetchedOnceAndThenAnnouncedAtOnce)
{
    const HrefPtr page = href(Href::XHTML, "page.xml");
    // The second request arrives while the first is still under way, and the two end in a single
    // announcement.
    the<XHTMLProxy>().loadXHTML(page);
    EXPECT_THAT(load(page), ElementsAre("jx/xhtml_loaded"));
    const XHTMLPtr document = facade->last(XHTML_LOADED).xhtml;

    the<XHTMLProxy>().loadXHTML(page);
    // takeSent() directly after the call, without waiting, shows that a remembered document is
    // announced during the call itself.
    EXPECT_THAT(facade->takeSent(), ElementsAre("jx/xhtml_loaded"));
    EXPECT_EQ(facade->last(XHTML_LOADED).xhtml, document);

    config().useCacheBuster = true;
    // A clone is a new reference, so the page is fetched again, now with the cache buster's query
    // on its address.
    load(page->clone());
    EXPECT_NE(facade->last(XHTML_LOADED).xhtml, document);
    EXPECT_THAT(service.requests().filter("page.xml"),
                ElementsAre(Not(HasText("?")), HasText("page.xml?17")));

    // A null reference is answered too, with an announcement that has no document.
    facade->sendNotification(XHTML_LOAD, nullptr);
    EXPECT_FALSE(facade->last(XHTML_LOADED).xhtml);
}

TEST_F(DocumentLoading, AMenuIsAnnouncedOnceAndASecondOneIsRefusedUntilAReset)
{
    const HrefPtr menu = menuHref();
    EXPECT_THAT(load(menu), ElementsAre("jx/menu_xhtml_loaded", "jx/xhtml_loaded"));
    // The same reference again is a plain repeat, so the menu notification is left out.
    EXPECT_THAT(load(menu), ElementsAre("jx/xhtml_loaded"));

    // The file name is the same but the reference is new, which makes it a second menu.
    EXPECT_THAT(load(menuHref()), ElementsAre("orvel_error"));
    EXPECT_THAT(facade->last(ORVEL_ERROR)->errorContext(), HasText("multiple menu.xml files"));

    the<OrvelProxy>().reset();
    // After the reset there is no menu to load again, so this only logs.
    the<XHTMLProxy>().reloadXHTML();
    EXPECT_EQ(log.count("no menu xhtml was loaded"), 1);
    EXPECT_THAT(load(menuHref()), Contains("jx/menu_xhtml_loaded"));
}

TEST_F(DocumentLoading, AnExerciseKeepsItsSpacesAndLeavesOtherDocumentsTheirTransforms)
{
    // The proxy leaves the building of exercises to this hook, which turns the parsed root into an
    // exercise document.
    the<XHTMLProxy>().createExercise = [](const xml::Node& root, const HrefPtr& reference) {
        auto exercise = std::make_shared<PlainExercise>(reference);
        exercise->setXml(root);
        return exercise;
    };
    config().randomizedTestQuestionTotalNumber = 12;

    load(href(Href::EXERCISE, "page.xml", true));
    EXPECT_EQ(facade->last(XHTML_LOADED).xhtml->body().text(), "the ");
    EXPECT_THAT(transformsSent(), ElementsAre("RandomizedTest"));
    EXPECT_EQ(service.argumentsOf("xhtmlLoad").at(0)["options"]["totalNumber"], 12);

    // The list depends on the reference: a menu gets five transforms, courses.xml two and another
    // page none. RandomizedTest from the exercise before must not turn up in them.
    load(menuHref());
    EXPECT_THAT(transformsSent(), ElementsAre("ProgressExerciseScores", "ProgressSummary", "HiddenContent",
                                              "DirectStartDisable", "PublicationUnit"));
    load(href(Href::XHTML, "courses.xml", true));
    EXPECT_THAT(transformsSent(), ElementsAre("CourseAttributeCopy", "PublicationCourse"));
    load(href(Href::XHTML, "page.xml", true));
    EXPECT_THAT(transformsSent(), IsEmpty());
}

TEST_F(DocumentLoading, AnAnswerThatComesAfterAResetIsDropped)
{
    service.hold("xhtmlLoad");
    the<XHTMLProxy>().loadXHTML(menuHref());
    // This one is a file and is not held by the service. The reset follows before its answer is
    // handled, so it is dropped as well.
    the<XHTMLProxy>().loadXHTML(href(Href::XHTML, "page.xml"));
    the<XHTMLProxy>().loadXHTML(href(Href::XHTML, "none.xml", true));
    the<XHTMLProxy>().reset();
    service.release();

    EXPECT_THAT(outcome(), IsEmpty());
    EXPECT_FALSE(the<OrvelProxy>().menuXHTML());
}

TEST_F(DocumentLoading, AFaultsNumberDecidesWhatTheLearnerSees)
{
    // Codes 303 and 304 are fatal and 305 is not. A code that is no number gives a general
    // sentence with the file name, and code 1 goes out under another notification.
    const struct {
        QString code;
        HrefPtr reference;
        NotificationName<OrvelErrorPtr> name;
        QString text;
        bool isFatal;
    } cases[] = {
        {"303", menuHref(), ORVEL_ERROR, "No.", true},
        {"304", href(Href::XHTML, "courses.xml", true), ORVEL_ERROR, "No.", true},
        {"305", menuHref(), ORVEL_ERROR, "No.", false},
        {"junk", menuHref(), ORVEL_ERROR, "Sorry, this course could not be opened (1001/menu.xml). No.",
         true},
        {"1", href(Href::XHTML, "courses.xml", true), INVALID_DATA, "No.", true},
    };
    for (const auto& [code, reference, name, text, isFatal] : cases) {
        // Replaces the fault of the row before, so it must come ahead of the load.
        service.fail("xhtmlLoad", code, "No.");
        EXPECT_THAT(load(reference), ElementsAre(name.text, "jx/menu_xhtml_not_loaded")) << code;
        EXPECT_EQ(facade->last(name)->errorContext(), text);
        EXPECT_EQ(facade->last(name)->isFatal(), isFatal) << code;
    }
}

TEST_F(DocumentLoading, WhatIsNoDocumentIsReportedAndNotKept)
{
    const HrefPtr menu = menuHref();
    // The same reference serves all three rounds, which works because a failed load is not
    // remembered.
    for (const amf::Value& result : amf::List{{}, false, amf::Object{}}) {
        service.answer("xhtmlLoad", result);
        EXPECT_THAT(load(menu), ElementsAre("orvel_error", "jx/menu_xhtml_not_loaded"));
    }

    // An answer that is text but cannot be parsed gives the error alone, without the notification
    // that the menu was not loaded.
    service.answer("xhtmlLoad", "<orvel>");
    EXPECT_THAT(load(menu), ElementsAre("orvel_error"));
    EXPECT_EQ(log.count("Successfully loaded XHTML"), 0);
    EXPECT_THAT(facade->last(ORVEL_ERROR)->errorContext(),
                HasText("1001/menu.xml could not be read. Line 1"));
    EXPECT_FALSE(the<XHTMLProxy>().hasLoadedResource(menu));
}

TEST_F(DocumentLoading, AMenuBehindDeclarationsIsRefusedAtOnceAndTheRealOneLoadsAfter)
{
    QString declarations;
    // The 40,000 declarations come first and 250,000 elements follow, so reading the whole text
    // would be costly. The limits below hold if the parser stops at the declarations.
    for (int index = 0; index < 40'000; ++index)
        declarations += QString("<!ATTLIST z a%1 CDATA \"v\">").arg(index);
    service.answer("xhtmlLoad", "<!DOCTYPE orvel [" + declarations + "]><orvel><body>"
                                    + QString("<q/>").repeated(250'000) + "</body></orvel>");
    const HrefPtr menu = menuHref();
    // Started after the large text has been built, so that building it does not count.
    const Footprint footprint;
    EXPECT_THAT(load(menu), ElementsAre("orvel_error"));
    EXPECT_LT(footprint.milliseconds(), 3000 * Footprint::slack());
    EXPECT_LT(footprint.peakGrowthMiB(), 200 * Footprint::slack());
    EXPECT_THAT(
        facade->last(ORVEL_ERROR)->errorContext(),
        HasText("1001/menu.xml could not be read. A document may not declare entities or attributes"));
    EXPECT_EQ(log.count("Successfully loaded XHTML"), 0);

    // Puts the usual answer back, to show that the refusal left nothing behind that blocks a menu.
    service.restore("xhtmlLoad");
    EXPECT_THAT(load(menuHref()), ElementsAre("jx/menu_xhtml_loaded", "jx/xhtml_loaded"));
    EXPECT_EQ(log.count("Successfully loaded XHTML"), 1);
}

TEST_F(DocumentLoading, ADocumentThatDripsInFailsAtTheDeadlineAsASilentOneDoes)
{
    // A byte every five seconds from a bare socket on loopback, never a silence long enough to end it.
    QTcpServer drip;
    // No port is given, so the system picks a free one, which the address below takes over.
    drip.listen(QHostAddress::LocalHost);
    const QString host = QString("http://127.0.0.1:%1").arg(drip.serverPort());
    the<XHTMLProxy>().loadXHTML(std::make_shared<Href>(Href::XHTML, "page.xml", host, false));
    ASSERT_TRUE(waitUntil([&] { return drip.hasPendingConnections(); }));
    // The socket belongs to the server object and goes away with it.
    QTcpSocket& socket = *drip.nextPendingConnection();
    HttpClient& http = HttpClient::current();
    const qint64 received = http.receivedBytes();
    // The promised length is far more than will be sent, so the document stays incomplete. The 7
    // bytes awaited next are "<orvel>", without the header.
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<orvel>");
    ASSERT_TRUE(waitUntil([&] { return http.receivedBytes() == received + 7; }));
    // Each round moves the clock 5 s on before it sends a byte, so the silence between two bytes
    // stays at 5 s while the total time grows.
    for (auto passed = 0s; passed < HttpClient::DeadlineLimit; passed += 5s) {
        clock.advance(5s);
        const qint64 before = http.receivedBytes();
        socket.write("x");
        // In the last round the clock reaches the deadline before the byte is sent, so its arrival
        // cannot be relied on.
        if (passed + 5s < HttpClient::DeadlineLimit) {
            ASSERT_TRUE(waitUntil([&] { return http.receivedBytes() == before + 1; })) << "the byte came";
        }
        if (passed == HttpClient::SilenceLimit) {
            EXPECT_THAT(facade->takeSent(), IsEmpty()) << "35 s of silence would have ended it";
        }
    }

    EXPECT_THAT(outcome(), ElementsAre("jx/xhtml_load_ioerror", "jx/menu_xhtml_not_loaded"));
    EXPECT_EQ(log.count("The server did not answer (" + host + "/page.xml)"), 1);
    EXPECT_THAT(load(menuHref()), ElementsAre("jx/menu_xhtml_loaded", "jx/xhtml_loaded"));
}

TEST_F(DocumentLoading, AMissingFileCanBeAskedForAgainButNotFromItsOwnFailure)
{
    const HrefPtr late = href(Href::XHTML, "late.xml");
    // This listener asks for the file again from within its failure. The single pair of
    // notifications below shows that the request does not start another round.
    facade->registerMediator<Listener>("eager", XHTML_LOAD_IOERROR,
                                       [&] { the<XHTMLProxy>().loadXHTML(late); });

    EXPECT_THAT(load(late), ElementsAre("jx/xhtml_load_ioerror", "jx/menu_xhtml_not_loaded"));
    writeFile("content/harbour/late.xml", "<orvel/>");
    EXPECT_THAT(load(late), ElementsAre("jx/xhtml_loaded"));
}

} // namespace vindemar::test
