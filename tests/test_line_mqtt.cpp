// The station's events on the line's broker: a real Mosquitto on 127.0.0.1. Every board's end
// arrives once, a broker that goes away and comes back loses no end that fits the queue, the
// last will says "offline" when the station dies, and a broker that is not there holds nothing up.
#include "line/event_stream.h"
#include "line/mqtt_publisher.h"
#include "support/event_schema.h"
#include "support/mqtt_broker.h"
#include "support/test_certificates.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {

// What the publisher said to the operator.
struct LogLines {
    QMutex mutex;
    QStringList lines;
    MqttPublisher::Log sink() {
        return [this](const QString &line) {
            QMutexLocker lock(&mutex);
            lines.append(line);
        };
    }
    int count(const QString &part) {
        QMutexLocker lock(&mutex);
        return int(lines.filter(part).size());
    }
    QString all() {
        QMutexLocker lock(&mutex);
        return lines.join(QLatin1Char('\n'));
    }
};

MqttSettings settingsFor(int port, const QString &station = QStringLiteral("st1")) {
    QString error;
    MqttSettings s =
        Parse_MqttUrl(QStringLiteral("mqtt://127.0.0.1:%1/plant/line1").arg(port), error);
    s.station = station;
    return s;
}

QByteArray recordFor(const QString &port) {
    return QStringLiteral(
               R"({"time":"2026-12-10T14:30:17+01:00","port":"%1","command":"update-all",)"
               R"("model":"KQ31B","boot_version":"0x1a","result":"ok","seconds":1.5})")
        .arg(port)
        .toUtf8();
}

// One board's run, as its thread tells it.
void runBoard(EventStream &events, const QString &port, int progressSteps = 20) {
    events.boardStarted(port, QStringLiteral("update-all"));
    events.phaseStarted(port, ProgressPhase::McuWrite);
    for (int i = 0; i <= progressSteps; ++i)
        events.progress(port, i * 100 / progressSteps);
    events.logLine(port, QStringLiteral("Update MCU is OK!!!!!!"));
    events.boardEnded(port, recordFor(port));
}

int countTopic(const std::vector<MqttReceived> &messages, const QByteArray &topic) {
    return int(std::count_if(messages.begin(), messages.end(),
                             [&](const MqttReceived &m) { return m.topic == topic; }));
}

QByteArray endTopic(int board) {
    return "plant/line1/st1/ttyACM" + QByteArray::number(board) + "/end";
}

} // namespace

class LineMqttTest : public QObject {
    Q_OBJECT

  private slots:
    void urlsAndPasswordFiles_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected"); // host port tls prefix, or the error's start
        QTest::newRow("plain") << "mqtt://broker:1884/line1"
                               << "broker 1884 0 line1";
        QTest::newRow("default port and prefix") << "mqtt://broker"
                                                 << "broker 1883 0 tessara";
        QTest::newRow("tls") << "mqtts://broker.plant/a/b/"
                             << "broker.plant 8883 1 a/b";
        QTest::newRow("ipv6") << "mqtt://[::1]:1999/x"
                              << "::1 1999 0 x";
        QTest::newRow("other scheme") << "http://broker/x"
                                      << "--mqtt takes";
        QTest::newRow("no host") << "mqtt:///x"
                                 << "--mqtt takes";
        // Refused, and the password is not repeated (the journal keeps what is said).
        QTest::newRow("password in url") << "mqtt://u:s3cret@broker/x"
                                         << "--mqtt \"mqtt://...@broker/x\": a user name";
        QTest::newRow("password in a broken url") << "mqtt://u:s3cret@/x"
                                                  << "--mqtt takes mqtt://HOST[:PORT][/PREFIX] "
                                                     "or mqtts://..., not \"mqtt://...@/x\"";
        QTest::newRow("broker's own topics") << "mqtt://broker/$SYS"
                                             << "--mqtt \"mqtt://broker/$SYS\": the topic "
                                                "prefix cannot start with $";
        QTest::newRow("wildcard") << "mqtt://broker/a/+/b"
                                  << "--mqtt \"mqtt://broker/a/+/b\": the";
    }
    void urlsAndPasswordFiles() {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QString error;
        const MqttSettings s = Parse_MqttUrl(url, error);
        const QString got = error.isEmpty() ? QStringLiteral("%1 %2 %3 %4")
                                                  .arg(s.host)
                                                  .arg(s.port)
                                                  .arg(int(s.tls))
                                                  .arg(s.prefix)
                                            : error;
        QVERIFY2(got.startsWith(expected), qPrintable(got));
        QCOMPARE(error.isEmpty(), !expected.startsWith("--mqtt"));
    }

    void passwordFile() {
        QTemporaryDir dir;
        const auto write = [&](const QByteArray &text) {
            QFile f(dir.filePath("auth"));
            f.open(QIODevice::WriteOnly);
            f.write(text);
            return f.fileName();
        };
        MqttSettings s;
        QString error;
        QVERIFY(Read_MqttAuth(write("station:pa:ss word\r\nignored\n"), s, error));
        QCOMPARE(s.username, QStringLiteral("station"));
        QCOMPARE(s.password, QStringLiteral("pa:ss word"));
        QVERIFY(!Read_MqttAuth(write("no colon\n"), s, error));
        QVERIFY2(error.endsWith("its first line is not USER:PASSWORD"), qPrintable(error));
        QVERIFY(!Read_MqttAuth(dir.filePath("missing"), s, error));
        QVERIFY2(error.endsWith("no such file"), qPrintable(error));
    }

    void topicLevels() {
        QCOMPARE(Topic_Level("/dev/ttyACM0"), QStringLiteral("ttyACM0"));
        QCOMPARE(Topic_Level("/tmp/rig/gk0"), QStringLiteral("tmp_rig_gk0"));
        QCOMPARE(Topic_Level("COM5"), QStringLiteral("COM5"));
        QCOMPARE(Topic_Level("a+b#c\nd"), QStringLiteral("a_b_c_d"));
        QCOMPARE(Topic_Level(""), QStringLiteral("_"));
    }

    // When full, progress goes first, then log lines, then the other board events; ends last,
    // the oldest first.
    void queueDropsTheLeastValuedFirst() {
        MqttQueue queue(3);
        const auto push = [&](LineEvent::Kind kind, const char *name) {
            MqttMessage m;
            m.kind = kind;
            m.payload = name;
            return queue.push(m);
        };
        QCOMPARE(push(LineEvent::End, "end1"), std::nullopt);
        QCOMPARE(push(LineEvent::Progress, "p1"), std::nullopt);
        QCOMPARE(push(LineEvent::Log, "log1"), std::nullopt);
        QCOMPARE(push(LineEvent::Progress, "p2"), std::optional(LineEvent::Progress)); // p1 goes
        QCOMPARE(push(LineEvent::End, "end2"), std::optional(LineEvent::Progress));    // p2 goes
        QCOMPARE(push(LineEvent::Progress, "p3"), std::optional(LineEvent::Progress)); // itself
        QCOMPARE(push(LineEvent::Start, "start"), std::optional(LineEvent::Log));
        QCOMPARE(push(LineEvent::End, "end3"), std::optional(LineEvent::Start));
        // Ends alone: a board's end never gives way, the queue grows for it.
        QCOMPARE(push(LineEvent::Summary, "sum"), std::optional(LineEvent::Summary));
        QCOMPARE(push(LineEvent::End, "end4"), std::nullopt);
        QByteArrayList left;
        while (const auto m = queue.pop())
            left.append(m->payload);
        QCOMPARE(left, QByteArrayList({"end1", "end2", "end3", "end4"}));
    }

    // A gang of boards: each board's end arrives once with QoS 1, every event under its topic
    // and valid under the schema, the station's state retained; the station logs in with the
    // user and password of its file, and one with a wrong password is told so.
    void everyEndArrivesOnce() {
        MqttBroker broker;
        const QString passwords = broker.dir() + QStringLiteral("/passwords");
        QCOMPARE(
            QProcess::execute("mosquitto_passwd", {"-c", "-b", passwords, "station1", "s3cret:x"}),
            0);
        QCOMPARE(QProcess::execute("mosquitto_passwd", {"-b", passwords, "reader", "r"}), 0);
        QVERIFY2(broker.start("password_file " + passwords.toUtf8() + "\n"),
                 qPrintable(broker.error()));
        MqttSubscriber subscriber(broker.port(), "plant/#", "test-sub", "reader", "r");
        QVERIFY(subscriber.connected());

        QTemporaryDir dir;
        QFile auth(dir.filePath("auth"));
        QVERIFY(auth.open(QIODevice::WriteOnly));
        auth.write("station1:s3cret:x\n");
        auth.close();
        MqttSettings settings = settingsFor(broker.port());
        QString error;
        QVERIFY(Read_MqttAuth(auth.fileName(), settings, error));

        {
            LogLines refusedLog;
            MqttSettings wrong = settings;
            wrong.password = QStringLiteral("guess");
            MqttPublisher refused(wrong, refusedLog.sink());
            QVERIFY(refused.start(error));
            QTRY_COMPARE_WITH_TIMEOUT(refusedLog.count("the broker refused the connection"), 1,
                                      10000);
            refused.stop(0);
        }

        LogLines log;
        MqttPublisher publisher(settings, log.sink());
        QVERIFY2(publisher.start(error), qPrintable(error));
        EventStream events;
        events.addSink(&publisher);
        publisher.setState(MqttPublisher::State::Running);
        // The state is the station's as it is when sent: wait for "running" to be it.
        QVERIFY(subscriber.waitFor([](const std::vector<MqttReceived> &m) {
            return !m.empty() && m.back().payload == "running";
        }));
        constexpr int Boards = 8;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int b = 0; b < Boards; ++b) {
            threads.emplace_back(QThread::create(
                [&events, b] { runBoard(events, QStringLiteral("/dev/ttyACM%1").arg(b)); }));
            threads.back()->start();
        }
        for (auto &t : threads)
            QVERIFY(t->wait(20000));
        events.runEnded(RunSummary{QStringLiteral("update-all"), Boards, Boards, 0, 0, 0});
        publisher.setState(MqttPublisher::State::Idle);
        publisher.stop();
        QVERIFY(subscriber.waitFor([](const std::vector<MqttReceived> &m) {
            return !m.empty() && m.back().payload == "offline";
        }));

        const std::vector<MqttReceived> received = subscriber.received();
        QByteArrayList states;
        QByteArrayList payloads;
        for (const MqttReceived &m : received) {
            if (m.topic == "plant/line1/st1/state") {
                states.append(m.payload);
                continue;
            }
            payloads.append(m.payload);
            const QJsonObject event = QJsonDocument::fromJson(m.payload).object();
            QByteArray expected = "plant/line1/st1/";
            if (event.value("event").toString() != QLatin1String("summary"))
                expected += Topic_Level(event.value("port").toString()).toUtf8() + '/';
            QCOMPARE(m.topic, expected + event.value("event").toString().toUtf8());
        }
        for (int b = 0; b < Boards; ++b)
            QCOMPARE(countTopic(received, endTopic(b)), 1);
        QCOMPARE(countTopic(received, "plant/line1/st1/summary"), 1);
        QCOMPARE(states.last(), QByteArray("offline"));
        QVERIFY(states.contains("running") && states.contains("idle"));
        const QString problems = Events_SchemaProblems(payloads);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QCOMPARE(log.all(), QString()); // nothing to say when all is well

        // The state stays on the broker for whoever asks later.
        MqttSubscriber later(broker.port(), "plant/line1/+/state", "test-later", "reader", "r");
        QVERIFY(later.waitFor([](const std::vector<MqttReceived> &m) {
            return m.size() == 1 && m[0].retained && m[0].payload == "offline";
        }));
    }

    // The broker stops in the middle of a gang and comes back: the queue holds what it can,
    // progress and log lines give way first, and no board's end is lost.
    void brokerLostAndBack() {
        MqttBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        MqttSubscriber subscriber(broker.port(), "plant/#");
        QVERIFY(subscriber.connected());
        LogLines log;
        MqttPublisher publisher(settingsFor(broker.port()), log.sink(), 40);
        QString error;
        QVERIFY(publisher.start(error));
        EventStream events;
        events.addSink(&publisher);
        const auto endsArrived = [&](int boards) {
            return [boards](const std::vector<MqttReceived> &m) {
                for (int b = 0; b < boards; ++b)
                    if (countTopic(m, endTopic(b)) == 0) return false;
                return true;
            };
        };
        for (int b = 0; b < 3; ++b)
            runBoard(events, QStringLiteral("/dev/ttyACM%1").arg(b));
        QVERIFY(subscriber.waitFor(endsArrived(3)));
        broker.stop();
        QTRY_COMPARE_WITH_TIMEOUT(log.count("lost the connection"), 1, 5000);
        for (int b = 3; b < 10; ++b) {
            const QString port = QStringLiteral("/dev/ttyACM%1").arg(b);
            for (int i = 0; i < 10; ++i)
                events.logLine(port, QStringLiteral("line %1").arg(i));
            runBoard(events, port);
        }
        QCOMPARE(log.count("is full"), 1);

        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QVERIFY(subscriber.waitFor(endsArrived(10), 30000));
        publisher.stop();
        const std::vector<MqttReceived> received = subscriber.received();
        // QoS 1 is "at least once": an end the broker had passed on just before it stopped may
        // come again after its restart (as MQTT allows), but none of the ten is missing.
        for (int b = 0; b < 10; ++b)
            QVERIFY(countTopic(received, endTopic(b)) >= 1);
        QCOMPARE(log.count("connected to"), 1);
        QCOMPARE(log.count("were dropped while it was full"), 1);
        QVERIFY2(log.all().contains(QRegularExpression("\\d+ progress")), qPrintable(log.all()));
        QCOMPARE(log.count("were not sent"), 0);
    }

    // The broker restarts while the station runs, holding "offline" for it (its last will, or a
    // word from before) or having lost its retained state: once the station is connected again
    // the state says what the station is doing, to a subscriber that asks only then too.
    void stateAfterBrokerRestart_data() {
        QTest::addColumn<bool>("offlineHeld");
        QTest::newRow("offline held across the restart") << true;
        QTest::newRow("retained state lost") << false;
    }
    void stateAfterBrokerRestart() {
        QFETCH(bool, offlineHeld);
        MqttBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        LogLines log;
        MqttPublisher publisher(settingsFor(broker.port()), log.sink());
        QString error;
        QVERIFY(publisher.start(error));
        publisher.setState(MqttPublisher::State::Running);
        const auto saysRunning = [](const std::vector<MqttReceived> &m) {
            return !m.empty() && m.back().payload == "running";
        };
        {
            MqttSubscriber before(broker.port(), "plant/line1/st1/state", "test-before");
            QVERIFY(before.waitFor(saysRunning));
        }
        if (offlineHeld) {
            // What the broker says for a station whose connection it lost: "offline", retained.
            QCOMPARE(QProcess::execute("mosquitto_pub",
                                       {"-h", "127.0.0.1", "-p", QString::number(broker.port()),
                                        "-t", "plant/line1/st1/state", "-m", "offline", "-r", "-q",
                                        "1", "-i", "test-will"}),
                     0);
            MqttSubscriber check(broker.port(), "plant/line1/st1/state", "test-check");
            QVERIFY(check.waitFor([](const std::vector<MqttReceived> &m) {
                return !m.empty() && m.back().payload == "offline";
            }));
        }
        broker.stop();
        QTRY_COMPARE_WITH_TIMEOUT(log.count("lost the connection"), 1, 10000);
        if (!offlineHeld) {
            QDir dir(broker.dir());
            for (const QString &db : dir.entryList({"*.db"}, QDir::Files))
                QVERIFY(dir.remove(db));
        }

        QVERIFY2(broker.start(), qPrintable(broker.error()));
        QTRY_COMPARE_WITH_TIMEOUT(log.count("connected to"), 1, 20000);
        MqttSubscriber after(broker.port(), "plant/line1/st1/state", "test-after");
        QVERIFY(after.connected());
        QVERIFY(after.waitFor(saysRunning));
        // Nothing but the station's own word follows: no "offline" while it runs.
        QVERIFY(!after.waitFor(
            [](const std::vector<MqttReceived> &m) { return m.back().payload != "running"; }, 500));
        publisher.stop();
    }

    // The station dies without a word: the broker says "offline" for it.
    void lastWillWhenTheStationDies() {
        MqttBroker broker;
        QVERIFY2(broker.start(), qPrintable(broker.error()));
        MqttSubscriber subscriber(broker.port(), "plant/line1/dying/state");
        QVERIFY(subscriber.connected());
        QProcess station;
        station.start(QCoreApplication::applicationFilePath(),
                      {"--publish-until-killed", QString::number(broker.port())});
        QVERIFY(station.waitForStarted());
        QVERIFY(subscriber.waitFor([](const std::vector<MqttReceived> &m) {
            return !m.empty() && m.back().payload == "running";
        }));
        station.kill();
        QVERIFY(station.waitForFinished());
        QVERIFY(subscriber.waitFor(
            [](const std::vector<MqttReceived> &m) { return m.back().payload == "offline"; }));
    }

    // mqtts://: the broker's certificate is checked against the system's CAs (here the test's
    // CA, named the way OpenSSL lets a system's store be named, SSL_CERT_FILE).
    void tlsWithTheSystemsCertificates() {
        QTemporaryDir dir;
        QVERIFY(Make_TestCertificates(dir.path()));
        MqttBroker broker;
        int plainPort = MqttBroker::FreePort();
        while (plainPort == broker.port()) // the system may hand the same free port out again
            plainPort = MqttBroker::FreePort();
        QVERIFY2(broker.start(Tls_BrokerConfig(dir.path(), plainPort)), qPrintable(broker.error()));
        MqttSubscriber subscriber(plainPort, "plant/#");
        QVERIFY(subscriber.connected());
        QString error;
        MqttSettings settings = Parse_MqttUrl(
            QStringLiteral("mqtts://localhost:%1/plant/line1").arg(broker.port()), error);
        settings.station = QStringLiteral("st1");

        for (const char *ca : {"other-ca", "ca"}) {
            const bool trusted = qstrcmp(ca, "ca") == 0;
            qputenv("SSL_CERT_FILE", dir.filePath(QString(ca) + ".crt").toUtf8());
            LogLines log;
            MqttPublisher publisher(settings, log.sink());
            QVERIFY(publisher.start(error));
            EventStream events;
            events.addSink(&publisher);
            runBoard(events, QStringLiteral("/dev/ttyACM0"));
            if (!trusted) {
                QTRY_VERIFY_WITH_TIMEOUT(log.all().contains("certificate verify failed"), 10000);
                continue;
            }
            QVERIFY(subscriber.waitFor([](const std::vector<MqttReceived> &m) {
                return countTopic(m, endTopic(0)) == 1;
            }));
            QCOMPARE(log.all(), QString());
        }
        qunsetenv("SSL_CERT_FILE");
        QCOMPARE(countTopic(subscriber.received(), endTopic(0)), 1); // none from the untrusted one
    }

    // No broker at all: thousands of events wait in the queue (a board's end never gives way),
    // the first connection is tried again and again, and the operator hears once of each thing,
    // at the end how many ends were not delivered and why.
    void absentBrokerHoldsNothingUp() {
        LogLines log;
        MqttPublisher publisher(settingsFor(MqttBroker::FreePort()), log.sink(), 100);
        QString error;
        QVERIFY(publisher.start(error));
        EventStream events;
        events.addSink(&publisher);
        for (int b = 0; b < 50; ++b) {
            const QString port = QStringLiteral("/dev/ttyACM%1").arg(b);
            for (int i = 0; i < 100; ++i)
                events.logLine(port, QStringLiteral("line %1").arg(i));
            runBoard(events, port);
        }
        publisher.stop(1500); // through at least one more try
        QCOMPARE(log.count("MQTT: cannot reach the broker: Connection refused (broker"), 1);
        QCOMPARE(log.count("is full"), 1);
        QCOMPARE(log.count("MQTT: 50 board ends not delivered"), 1);
        QVERIFY2(log.all().contains("(cannot reach the broker: Connection refused): lost to the "
                                    "line: without --report no run sends them again"),
                 qPrintable(log.all()));
    }
};

namespace {

// The station of lastWillWhenTheStationDies: running until it is killed.
int publishUntilKilled(int port) {
    MqttPublisher publisher(settingsFor(port, QStringLiteral("dying")), [](const QString &) {});
    QString error;
    if (!publisher.start(error)) return 1;
    publisher.setState(MqttPublisher::State::Running);
    for (;;)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--publish-until-killed") == 0)
        return publishUntilKilled(atoi(argv[2]));
    LineMqttTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_line_mqtt.moc"
