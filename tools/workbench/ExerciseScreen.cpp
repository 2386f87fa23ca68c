/*
 * Hosts exercises on a bench laid over the player's window, taken from the samples' menu or from
 * an author's own file. openExercise registers the recorder's two proxies and then ExerciseBench,
 * whose onRegister builds the bench and asks for a menu. The menu comes from menuOfOne or from a
 * load answered by XHTML_LOADED, and useMenu hands it to OrvelProxy and asks for its first
 * exercise to be selected. The exercise goes up in host() only when SELECTED_NODE_CHANGED arrives,
 * so whatever changes the selection ends in the same place.
 */
#include "exercise/DynamicView.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseEvents.h"
#include "media/AudioPlayer.h"
#include "platform/core/Guard.h"
#include "platform/messaging/Mediator.h"
#include "platform/ui/Display.h"
#include "platform/ui/ItemSearch.h"
#include "platform/xml/Parser.h"
#include "recorder/AudioProxy.h"
#include "richtext/RenderFlow.h"
#include "services/documents/Href.h"
#include "services/menu/OrvelProxy.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"
#include "shell/OrvelFacade.h"
#include "tools/workbench/Cover.h"
#include "tools/workbench/FileAdaptor.h"
#include "tools/workbench/Screens.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace vindemar::workbench {

using namespace JXNotifications;

namespace {

/// A menu of one course and one unit that lists a single exercise, for an author's own document.
XHTMLPtr menuOfOne(const QFileInfo& file)
{
    // The menu is given an address in the file's own folder, though no menu.xml is read from
    // there. For /work/drafts/verbs.one.xhtml the caption becomes "verbs.one" and the href
    // "verbs.one.xhtml", which is relative to /work/drafts.
    const QString folder = QUrl::fromLocalFile(file.absolutePath()).toString();
    const QString text =
        QStringLiteral(R"(<orvel><head><script id="model" type="application/xml"><menu id="1">)"
                       R"(<course id="1" caption="My exercises"><unit id="1" caption="Drafts">)"
                       R"(<exercise id="1"/></unit></course></menu></script></head>)"
                       R"(<body/></orvel>)");
    auto menu = std::make_shared<XHTML>(xml::parse(text, xml::Settings::verbatim()),
                                        std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", folder));
    // The caption and href are set on the parsed node, not pasted into the text, so an ampersand
    // or a quote in a file name cannot upset the parsing.
    const xml::Node exercise = menu->selectOne("exercise");
    exercise.setAttribute("caption", file.completeBaseName());
    exercise.setAttribute("href", file.fileName());
    return menu;
}

/// Lays the bench over the whole window, loads the menu, and hosts the selected exercise.
class ExerciseBench : public Mediator {
public:
    ExerciseBench(QString file, QString samples)
        : Mediator("WorkbenchExerciseBench")
        , m_file(std::move(file))
        , m_samples(std::move(samples))
    {
        // The address tells the answer to the bench's own request from documents that others have
        // loaded.
        listen(XHTML_LOADED, [this](const LoadedDocument& loaded) {
            if (loaded.href == m_menuHref)
                useMenu(loaded.xhtml);
        });
        listen(XHTML_LOAD_IOERROR, [this](const HrefPtr& href) {
            if (href == m_menuHref)
                log().error("The sample menu could not be read from {0}", href->url());
        });
        listen(SELECTED_NODE_CHANGED, [this](const xml::Node& node) {
            if (node.localName() == "exercise")
                host(node);
        });
        // The course list, when it joins after the bench has opened, forgets the menu and every document
        // on its way, so the bench starts again.
        listen(VindemarNotifications::COURSE_RESET, [this] {
            // Without a bench there is nothing to start again: either onRegister has not run yet,
            // or showBench failed.
            if (!m_bench)
                return;
            m_hostedNode = {};
            delete m_view.data();
            loadMenu();
        });
    }

    // The bench is only the view's parent item, which does not own it, so the view is deleted
    // here, before the members are destroyed.
    ~ExerciseBench() override { delete m_view.data(); }

protected:
    void onRegister() override
    {
        // The bench comes before loadMenu, since a FILE's menu is used at once and host() needs
        // benchContent to put the exercise in.
        showBench();
        follow(&Display::notice(), &Display::added, [this](QQuickItem* item) { onAdded(item); });
        // A restart clears the selection before it selects the same exercise again, which is then hosted
        // afresh.
        auto& orvel = facade().proxy<OrvelProxy>();
        follow(&orvel, &OrvelProxy::selectedNodeChanged, [this, &orvel] {
            if (!orvel.selectedNode())
                m_hostedNode = {};
        });
        loadMenu();
    }

private:
    void loadMenu()
    {
        if (!m_file.isEmpty())
            return useMenu(menuOfOne(QFileInfo(m_file)));
        // The address is stored before the request goes out, because both load listeners compare
        // the answer with it.
        m_menuHref = std::make_shared<Href>(Href::MENU_XHTML, "menu.xml",
                                            QUrl::fromLocalFile(m_samples + "/exercises").toString());
        sendNotification(XHTML_LOAD, m_menuHref);
    }

    void showBench()
    {
        QQuickWindow* window = nullptr;
        for (QWindow* each : QGuiApplication::topLevelWindows()) {
            // The variable is assigned on every turn, so it ends as null when no top-level window
            // is a QQuickWindow.
            if ((window = qobject_cast<QQuickWindow*>(each)))
                break;
        }
        QQmlEngine* engine = SkinnableComponent::defaultEngine();
        if (!window || !engine)
            return log().error("There is no window to show the exercise bench in");
        QQmlComponent component(engine, QUrl("qrc:/Vindemar/Workbench/ExerciseBench.qml"));
        m_bench.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_bench)
            return log().error("The exercise bench could not be made: {0}", component.errorString());
        m_cover.emplace(*m_bench, *window);

        connectButton("markButton", [this] {
            const auto* menu = facade().retrieveProxy<OrvelProxy>();
            // Nothing is sent without a menu proxy or a current exercise, or when the current one
            // is not an Exercise.
            if (auto exercise = std::dynamic_pointer_cast<Exercise>(menu ? menu->currentExercise() : nullptr))
                sendNotification(MARKING_SHOW, exercise);
        });
        connectButton("previousButton", [this] { sendNotification(EXERCISE_SHOW_PREVIOUS); });
        connectButton("nextButton", [this] { sendNotification(EXERCISE_SHOW_NEXT); });
        connectButton("restartButton", [this] { sendNotification(EXERCISE_RESTART); });
        connectButton("printButton", [this] {
            if (m_view && m_view->href())
                sendNotification(EXERCISE_PRINT, m_view->href());
        });
        // These connections serve one exercise after another, because fit() looks up the current
        // view each time it runs.
        if (QQuickItem* content = itemNamed(m_bench.get(), u"benchContent")) {
            QObject::connect(content, &QQuickItem::widthChanged, registration(), [this] { fit(); });
            QObject::connect(content, &QQuickItem::heightChanged, registration(), [this] { fit(); });
        }
    }

    void connectButton(const char* name, std::function<void()> action)
    {
        QQuickItem* button = itemNamed(m_bench.get(), QString::fromLatin1(name));
        if (!button)
            return;
        // The button's clicked signal is found by name at run time, which takes the string form of
        // connect and a relay object with a slot to receive it.
        auto* relay =
            new richtext::SignalRelay([action = std::move(action)] { guarded(action); }, registration());
        QObject::connect(button, SIGNAL(clicked()), relay, SLOT(fire()));
    }

    void useMenu(const XHTMLPtr& menu)
    {
        auto& orvel = facade().proxy<OrvelProxy>();
        // The proxy gets the menu before the selection is requested, because host() asks the proxy
        // to resolve the exercise's href.
        orvel.setMenuXHTML(menu);
        const xml::NodeList exercises = menu->select("exercise");
        if (exercises.isEmpty())
            return log().error("The menu lists no exercise");
        sendNotification(SELECTED_NODE_CHANGE, exercises.first());
    }

    void host(const xml::Node& node)
    {
        QQuickItem* content = itemNamed(m_bench.get(), u"benchContent");
        // Selecting the node already on show changes nothing, so the learner's view is kept. Once
        // m_hostedNode has been cleared, the same node no longer matches and gets a new view.
        if (!content || (m_view && node == m_hostedNode))
            return;
        m_hostedNode = node;
        // The exercise shown before leaves the display first, which stops it.
        delete m_view.data();
        if (QQuickItem* title = itemNamed(m_bench.get(), u"benchTitle"))
            title->setProperty("text", node.attribute("caption"));
        auto* view = new DynamicView;
        view->setHref(
            facade().proxy<OrvelProxy>().createRelativeHref(Href::EXERCISE, node.attribute("href")));
        // A recorder button's event comes up from the exercise's texts.
        ItemEvents::listen(*view, RecorderButtonEvent::SHOW, registration(),
                           [this](ItemEvent&) { sendNotification(RECORDER_SHOW); });
        // The QPointer does not own the view but turns null when it is deleted, which the checks
        // of m_view elsewhere rely on.
        m_view = view;
        // The view is sized before it gets its parent, so it enters the display with the
        // dimensions of benchContent.
        fit();
        view->setParentItem(content);
    }

    void fit()
    {
        QQuickItem* content = itemNamed(m_bench.get(), u"benchContent");
        if (m_view && content)
            m_view->setSize(content->size());
    }

    /// Clips played in the exercise are what the recorder offers to compare with.
    void onAdded(QQuickItem* item)
    {
        auto* player = qobject_cast<AudioPlayer*>(item);
        // Items are reported from the whole display, so a player outside the hosted exercise is
        // passed over.
        if (!player || !m_view || !m_view->isAncestorOf(player))
            return;
        follow(player, &AudioPlayer::playStarted,
               [this](const QString& src) { sendNotification(AUDIO_PLAYED, src); });
    }

    QString m_file;
    QString m_samples;
    // Stays null for a FILE, whose menu is built in memory and never requested.
    HrefPtr m_menuHref;
    // Declared before m_cover and so destroyed after it: the cover's destructor still uses this
    // item to take it out of the window.
    std::unique_ptr<QQuickItem> m_bench;
    std::optional<Cover> m_cover;
    QPointer<DynamicView> m_view;
    xml::Node m_hostedNode;
};

} // namespace

void openExercise(ScreenContext& context)
{
    // A recorder button opens the recorder, which saves where the recorder screen's does.
    auto* adaptor = new FileAdaptor(context.recordings);
    // As its QObject parent, the facade deletes the adaptor.
    adaptor->setParent(&context.facade);
    context.facade.registerProxy<AudioProxy>(RecorderNotifications::RECORD_PROXY_NAME, true, adaptor);
    context.facade.registerProxy<AudioProxy>(RecorderNotifications::MODEL_PROXY_NAME);
    context.facade.registerMediator<ExerciseBench>(context.file, context.samples);
}

} // namespace vindemar::workbench
