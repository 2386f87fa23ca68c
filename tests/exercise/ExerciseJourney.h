#pragma once

#include "app/Facades.h"
#include "app/Skins.h"
#include "app/VindemarPlayerDeck.h"
#include "exercise/DynamicView.h"
#include "exercise/ExerciseProxy.h"
#include "exercise/ExerciseView.h"
#include "exercise/FeedbackWindows.h"
#include "exercise/MarkableIconsBehaviour.h"
#include "media/AudioPlayer.h"
#include "platform/ui/PopUpLayer.h"
#include "platform/ui/TitleWindow.h"
#include "platform/xml/Parser.h"
#include "richtext/ComponentElements.h"
#include "richtext/XHTMLRichText.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Screen.h"
#include "tests/support/online/Online.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace vindemar::test {

using namespace std::chrono_literals;
using namespace JXNotifications;

/// The learner, logged in at the stand-in in the real player, does the sample exercises in the host
/// that a screen of exercises would lay over the player, with taps and keys on the real window.
class ExerciseJourney : public Online, public ScreenDriver {
protected:
    ExerciseJourney()
    {
        registerSkins(engine);
        PopUpLayer::setApplicationWindow(&window);
        player.emplace();
        player->onInitialize();
        show(*player);
        waitForState("login");
        typeInto(find("loginKeyInput"), LearnerEmail);
        typeInto(find("passwordInput"), LearnerPassword);
        tap(find("loginButton"));
        waitForState("title");
        // The course list forgets the menu and the documents on their way when it joins, so the menu is
        // laid in once the list is there.
        for (int round = 0; round < 300 && !shown("courseList"); ++round)
            pass(100ms);
        EXPECT_NE(shown("courseList"), nullptr);
        pass();
        useMenu(sourcePath("samples/exercises"), readFile(sourcePath("samples/exercises/menu.xml")));
    }
    ~ExerciseJourney() override
    {
        delete host.data();
        pass(100ms);
        AudioPlayer::stopAllAudio();
        player.reset();
        delete &PlayerApplicationFacade::getInstance();
        ScreenDriver::settle();
        PopUpLayer::setApplicationWindow(nullptr);
    }

    OrvelFacade& facade() const { return PlayerApplicationFacade::getInstance(); }

    void pass(std::chrono::milliseconds span = 500ms)
    {
        for (auto passed = 0ms; passed < span; passed += 50ms) {
            Online::settle();
            ScreenDriver::settle();
            clock.advance(50ms);
        }
        Online::settle();
        ScreenDriver::settle();
    }

    void waitForState(const QString& state)
    {
        for (int round = 0; round < 60 && player->currentState() != state; ++round)
            pass(100ms);
        ASSERT_EQ(player->currentState(), state);
    }

    /// A menu of the files in a folder, as the player's own course menu would list them.
    void useMenu(const QString& folder, const QByteArray& text)
    {
        auto menu = std::make_shared<XHTML>(
            xml::parse(QString::fromUtf8(text)),
            std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", QUrl::fromLocalFile(folder).toString()));
        listCourseAtTheStandIn(text);
        auto& orvel = facade().proxy<OrvelProxy>();
        orvel.setMenuXHTML({});
        orvel.setMenuXHTML(menu);
    }

    /// Selects the exercise of the menu with that file and lays its host over the player.
    void open(const QString& file)
    {
        auto& orvel = facade().proxy<OrvelProxy>();
        const xml::Node node = orvel.menuXHTML()->selectOne("exercise[href='" + file + "']");
        ASSERT_TRUE(node) << file.toStdString();
        facade().sendNotification(SELECTED_NODE_CHANGE, node);
        host = new DynamicView;
        host->setHref(orvel.createRelativeHref(Href::EXERCISE, file));
        host->setZ(1000);
        host->setSize(window.contentItem()->size());
        host->setParentItem(window.contentItem());
        // The files and the stylesheet are read in real time. A document that cannot be read brings an
        // error pop-up instead, and one whose stylesheet cannot be had a message.
        const bool settled = QTest::qWaitFor(
            [&] {
                pass(50ms);
                richtext::XHTMLRichText* body = view() ? view()->richTextOf("body") : nullptr;
                return (body && body->rootRenderFlow()) || !PopUpLayer::of(&*player)->popUps().isEmpty()
                       || (view() && view()->isNotShown());
            },
            // Generous, for a machine that runs many journeys at once.
            30000);
        ASSERT_TRUE(settled) << file.toStdString();
        pass();
    }

    void leave()
    {
        delete host.data();
        pass();
    }

    XHTMLExerciseView* view() const
    {
        return host ? qobject_cast<XHTMLExerciseView*>(host->hostedView()) : nullptr;
    }
    ExercisePtr exercise() const { return view() ? view()->exercise() : nullptr; }
    xml::Node node(const QString& id) const { return exercise()->getElementById(id); }
    QStringList classes(const QString& id) const
    {
        return node(id).attribute("class").split(' ', Qt::SkipEmptyParts);
    }
    textflow::FlowElement* element(const QString& id) const
    {
        return exercise()->flowElementXmlBiMap().getFlowElement(node(id)).get();
    }
    QQuickItem* gap(const QString& id) const
    {
        auto* input = dynamic_cast<richtext::TextComponentElement*>(element(id));
        return input ? input->getComponent() : nullptr;
    }
    /// The picture beside a marked answer: empty for none.
    QString icon(const QString& id) const
    {
        for (const QString& area : XHTMLExerciseView::SUPPORTED_SECTIONS) {
            richtext::XHTMLRichText* text = view()->richTextOf(area);
            if (!text)
                continue;
            for (const auto& behaviour : text->behaviours()) {
                auto* icons = dynamic_cast<MarkableIconsBehaviour*>(behaviour.get());
                IconPicture* picture = icons && element(id) ? icons->iconOf(*element(id)) : nullptr;
                if (picture && picture->isVisible())
                    return picture->source().fileName();
            }
        }
        return {};
    }

    /// A tap on the words of a node.
    void tapNode(const QString& id)
    {
        textflow::FlowElement* shown = element(id);
        ASSERT_NE(shown, nullptr) << id.toStdString();
        auto* flow = dynamic_cast<richtext::FloatableTextFlow*>(shown->getTextFlow());
        ASSERT_TRUE(flow && flow->renderFlow);
        const QRectF box = flow->renderFlow->boundsOf(*shown);
        QTest::mouseClick(&window, Qt::LeftButton, {}, flow->renderFlow->mapToScene(box.center()).toPoint());
        pass();
    }

    void typeKeys(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(&window, character.toLatin1());
    }

    /// Types into a gap and hands the focus on with Enter.
    void answer(const QString& id, const QString& text)
    {
        tap(gap(id));
        typeKeys(text);
        QTest::keyClick(&window, Qt::Key_Return);
        pass();
    }

    QList<TitleWindow*> windows() const
    {
        QList<TitleWindow*> found;
        for (QQuickItem* popUp : PopUpLayer::of(&*player)->popUps()) {
            if (auto* shown = qobject_cast<TitleWindow*>(popUp))
                found << shown;
        }
        return found;
    }
    QString feedbackText() const
    {
        for (TitleWindow* shown : windows()) {
            const auto* panel = qobject_cast<FeedbackPanel*>(shown->content());
            const auto* host = panel ? qobject_cast<richtext::XHTMLRichText*>(panel->content()) : nullptr;
            if (host && host->rootRenderFlow() && host->rootRenderFlow()->composition())
                return host->rootRenderFlow()->composition()->flow().text().trimmed();
        }
        return {};
    }
    void closeWindows()
    {
        for (TitleWindow* shown : windows())
            TitleWindow::requestCloseFrom(shown->content() ? shown->content() : shown);
        pass();
    }
    void mark()
    {
        facade().sendNotification(MARKING_SHOW, exercise());
        pass();
    }

    int scoresWritten() const { return int(service.operations().count("writeScore")); }
    /// What the stand-in keeps of the scores in a course: each exercise's id and its score.
    QStringList storedScores(const QString& course) const
    {
        QStringList stored;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "scores");
            database.setDatabaseName(folder.filePath("data/service.sqlite"));
            EXPECT_TRUE(database.open());
            QSqlQuery query(database);
            query.prepare("SELECT exerciseId, score FROM scores WHERE courseId = ? ORDER BY id");
            query.addBindValue(course);
            EXPECT_TRUE(query.exec());
            while (query.next())
                stored << query.value(0).toString() + ": " + query.value(1).toString();
        }
        QSqlDatabase::removeDatabase("scores");
        return stored;
    }
    amf::Value lastScore() const
    {
        const amf::List arguments = service.argumentsOf("writeScore");
        return arguments.size() > 3 ? arguments[3] : amf::Value();
    }

    std::optional<VindemarPlayerDeck> player;
    QPointer<DynamicView> host;
};

} // namespace vindemar::test
