/*
 * Drives an HttpClient against a socket that listens on the loopback address, so that a test
 * writes the raw bytes of each answer itself. A call takes its handler from keep(), accept() then
 * hands over the connection with the request read, reply() answers and hangs up, and outcome()
 * waits for the client to be idle and returns what the handler stored. Time comes from a clock
 * that the tests advance, so long silences cost no waiting. The last two tests leave this server
 * aside for a TLS server and for local files.
 */
#include "platform/net/HttpClient.h"

#include "tests/support/Sandbox.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace vindemar::test {

using namespace std::chrono_literals;
using Failure = HttpResponse::Failure;

namespace {

/// Against a bare socket, which can misbehave in ways that no HTTP server would.
class Http : public Sandbox {
protected:
    Http()
    {
        // Without a port the system picks a free one, so the base address can be put together only
        // after this.
        server.listen(QHostAddress::LocalHost);
        launch.base = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    }

    // The stored answer is cleared when the argument is evaluated, before the call starts, so a
    // later look at `response` can't find the answer to an earlier call.
    HttpClient::Handler keep()
    {
        response.reset();
        return [this](const HttpResponse& answer) { response = answer; };
    }

    /// Waits for the next connection, and for its request up to these bytes.
    QTcpSocket& accept(const QByteArray& ending = "\r\n\r\n")
    {
        // Throws instead of recording a failure, since without a connection there is no socket to
        // return.
        if (!waitUntil([this] { return server.hasPendingConnections(); }))
            throw Error("No request came");
        // The server is the socket's parent, so the reference stays good while the fixture lives.
        QTcpSocket& socket = *server.nextPendingConnection();
        request.clear();
        // A request may come in several pieces, so they are added up before the end is compared.
        // For a post, pass the end of its body: the blank line closes just the header and could
        // match too early.
        EXPECT_TRUE(waitUntil([&] { return (request += socket.readAll()).endsWith(ending); }));
        return socket;
    }

    // Bytes still waiting are sent before the connection closes. Empty bytes make a connection
    // that closes without an answer.
    static void reply(QTcpSocket& socket, const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.disconnectFromHost();
    }

    // Can be called again for the same answer. If the client went idle without calling the
    // handler, value() throws.
    HttpResponse outcome()
    {
        EXPECT_TRUE(waitUntil([this] { return http.isIdle(); }));
        return response.value();
    }

    QTcpServer server;
    HttpClient http;
    QByteArray request;
    // Empty until the handler runs, which tells "no answer yet" from an answer that reports a
    // failure.
    std::optional<HttpResponse> response;
};

} // namespace

TEST_F(Http, AFormIsEscapedAndCookiesGoBackWithEveryKindOfRequest)
{
    http.postForm("log.php", {{"a b", "1&c=2#"}, {"name", "Zoë+"}}, &http, keep());
    // The wait itself checks the body, which must follow the blank line exactly: a space becomes
    // %20, ë its two UTF-8 bytes %C3%AB, and + becomes %2B, as a bare + would be read as a space.
    reply(accept("\r\n\r\na%20b=1%26c%3D2%23&name=Zo%C3%AB%2B"),
          "HTTP/1.1 200 OK\r\nSet-Cookie: id=7\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_THAT(request, HasText("application/x-www-form-urlencoded"));
    EXPECT_EQ(outcome().text(), "ok");

    http.get("page", &http, keep());
    // This request is left unanswered; the post below goes out beside it with the same cookie.
    accept();
    EXPECT_THAT(request, HasText("Cookie: id=7"));
    http.post("page", "text/plain", "again", &http, keep());
    accept("again");
    EXPECT_THAT(request, HasText("Cookie: id=7"));
}

TEST_F(Http, APostIsNeverSentTwiceAndEndsInAFailureThatOmitsTheQuery)
{
    // In turn: no answer at all, 9 bytes of the 99 promised, an error status, and a redirect,
    // which counts as a failure for a post.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "connection was lost"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short", "closed"},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", "status 500"},
        {"HTTP/1.1 301 Moved\r\nLocation: /new\r\nContent-Length: 0\r\n\r\n", "status 301"},
    };
    for (const auto& [answer, reason] : cases) {
        http.post("gateway?session=secret", "text/plain", "score", &http, keep());
        reply(accept("score"), answer);

        EXPECT_EQ(outcome().failure, Failure::Io);
        EXPECT_THAT(outcome().errorText, testing::AllOf(HasText(reason), Not(HasText("secret"))));
        runPendingEvents();
        // A new connection is allowed here as long as it doesn't carry the body again.
        while (QTcpSocket* retry = server.nextPendingConnection())
            EXPECT_THAT(retry->readAll(), Not(HasText("score")));
    }
}

TEST_F(Http, PostsDoNotWaitForEachOther)
{
    for (int count = 0; count < 10; ++count) {
        // None of the ten is answered. If a post were held back until an earlier one ended,
        // accept() would throw.
        http.post("gateway", "text/plain", "call", &http, keep());
        accept("call");
    }
}

TEST_F(Http, ThirtySecondsOfSilenceFailATransferButASlowOneGoesOn)
{
    http.get("slow", &http, keep());
    QTcpSocket& socket = accept();
    // Each piece brings one byte of body, the first behind the header. The two waits add up to 58
    // seconds, yet neither reaches 30 on its own.
    for (const char* piece : {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\na", "b"}) {
        clock.advance(29s);
        const qint64 received = http.receivedBytes();
        socket.write(piece);
        // The byte has to be counted before the clock moves on, or the two silences would run into
        // one.
        ASSERT_TRUE(waitUntil([&] { return http.receivedBytes() == received + 1; })) << "the piece came";
    }

    clock.advance(29s);
    runPendingEvents();
    EXPECT_FALSE(response);
    clock.advance(1s);
    EXPECT_THAT(outcome().errorText, HasText("did not answer"));
}

TEST_F(Http, AnAnswerThatDripsEndsAtTheDeadlineAsASilentOneDoes)
{
    http.get("drip", &http, keep());
    QTcpSocket& socket = accept();
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    auto dripped = 0s;
    // Stops one step short of the limit: were it 120 seconds, `dripped` would end at 115 and the
    // step after the loop would reach it. Steps of 5 seconds stay far below the 30 of silence. The
    // 1000 bytes promised must outlast the drips.
    for (; dripped + 5s < HttpClient::DeadlineLimit && !response; dripped += 5s) {
        clock.advance(5s);
        const qint64 received = http.receivedBytes();
        socket.write("x");
        ASSERT_TRUE(waitUntil([&] { return http.receivedBytes() == received + 1; })) << "the byte came";
    }
    EXPECT_FALSE(response) << "a steady trickle is no silence";

    clock.advance(5s);
    EXPECT_THAT(outcome().errorText, HasText("did not answer"));
    EXPECT_EQ(response->failure, Failure::Io);
    EXPECT_GE(dripped, HttpClient::DeadlineLimit - 5s);

    // The client goes on with the next call.
    http.get("next", &http, keep());
    reply(accept(), "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(outcome().text(), "ok");
}

TEST_F(Http, AnAnswerThatOutgrowsTheLimitIsCutOffWhateverItsHeaderSays)
{
    http.get("huge", &http, keep());
    QTcpSocket& socket = accept();
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n");
    const QByteArray megabyte(1024 * 1024, 'x');
    qint64 sent = 0;
    ASSERT_TRUE(waitUntil([&] {
        // The condition also feeds the socket, a megabyte per poll and only while less than that
        // is waiting, so unsent data doesn't pile up. Once disconnected, a write would return -1
        // and spoil the sum.
        if (socket.state() == QTcpSocket::ConnectedState && socket.bytesToWrite() < megabyte.size())
            sent += socket.write(megabyte);
        return http.isIdle();
    }));

    EXPECT_EQ(response->failure, Failure::Io);
    EXPECT_THAT(response->errorText, HasText("too large"));
    // `sent` includes what still sits in buffers on the way, hence the 16 megabytes of leeway.
    EXPECT_LT(sent, HttpClient::MaxResponseSize + 16 * megabyte.size());
}

TEST_F(Http, AnUntrustedCertificateIsASecurityFailure)
{
    const QString pem = folder.filePath("server.pem");
    QProcess openssl;
    // Key and certificate go into one file, from which each class below reads its own part. With
    // -nodes the key needs no passphrase, and the name matches the host, so the signature is what
    // the client objects to.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
                              "-keyout", pem, "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished());

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(readFile(pem)));
    configuration.setPrivateKey(QSslKey(readFile(pem), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer secure;
    secure.setSslConfiguration(configuration);
    secure.listen(QHostAddress::LocalHost);

    http.postForm(QString("https://localhost:%1/").arg(secure.serverPort()), {{"password", "x"}}, &http,
                  keep());
    EXPECT_EQ(outcome().failure, Failure::Security);
    EXPECT_THAT(outcome().errorText, HasText("self-signed"));
}

TEST_F(Http, FilesAndBadAddressesAreAnsweredLaterAndOnlyToALivingReceiver)
{
    // The closing slash makes names resolve inside the folder; without it they would replace its
    // last part.
    launch.base = QUrl::fromLocalFile(folder.path() + '/');
    writeFile("my config.xml", "<config/>");

    http.get("my config.xml?cache=1", &http, keep());
    EXPECT_FALSE(response);
    EXPECT_EQ(outcome().text(), "<config/>");

    http.get("none.xml", &http, keep());
    EXPECT_EQ(outcome().failure, Failure::Io);
    http.post("http://[", "text/plain", "x", &http, keep());
    EXPECT_THAT(outcome().errorText, HasText("not valid"));

    // The receiver dies at the end of this statement, before the event loop can deliver the
    // answer. outcome() would throw here, as the handler must not run.
    http.get("my config.xml", std::make_unique<QObject>().get(), keep());
    EXPECT_TRUE(waitUntil([this] { return http.isIdle(); }));
    EXPECT_FALSE(response);
}

} // namespace vindemar::test
