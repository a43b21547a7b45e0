/*
 * Drives a real Form1 through its widgets, keys and menu actions, and checks what the user would
 * see and what the shell was asked to do. init() builds and starts a new form for each test, and
 * cleanup() removes it along with a Form2 that was left open. Calls to the shell end up in the
 * global lists of recording_shell, so they can be compared afterwards without a tray or a browser.
 * The tests that deal with focus and keys rely on the form being the active window.
 */
#include "platform/build_settings.h"
#include "player/form1.h"
#include "player/module1.h"
#include "tests/support/recording_shell.h"
#include "tests/support/window_test.h"

#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>

class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> m_form;

private slots:
    void init()
    {
        // The recordings are global and outlive the form. They are emptied before the new form
        // starts, because starting it already produces the tray calls that one of the tests
        // counts.
        recorded::trayCalls.clear();
        recorded::browserCalls.clear();
        m_form = std::make_unique<Form1>();
        m_form->start();
        // Focus and key events go astray while the window is inactive. A failure here makes Qt
        // Test skip the test function.
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup()
    {
        // A Form2 that stayed open would break the next test that expects to find none.
        qDeleteAll(shownWindows("Form2"));
        m_form.reset();
    }

    void opensCentredWithFullListsAndTheirPrompts()
    {
        QCOMPARE(m_form->client->size(), QSize(265, 283));
        QCOMPARE(m_form->geometry().center(), m_form->screen()->geometry().center());
        QCOMPARE(m_form->RealAudio1->mapTo(m_form->client, QPoint()), QPoint(16, 160));
        QCOMPARE(m_form->RealAudio1->size(), QSize(233, 65));

        QCOMPARE(m_form->Combo1->count(), 114);
        QCOMPARE(m_form->Combo1->itemText(113), "الناس");
        // The prompt is the current text but not an entry: the index stays at -1 and the count
        // above does not include it.
        QCOMPARE(m_form->Combo1->currentText(), "اختر السورة الكريمة");
        QCOMPARE(m_form->Combo1->currentIndex(), -1);
        QCOMPARE(m_form->Combo2->count(), 5);
        QCOMPARE(m_form->Combo2->currentText(), "اختر المقرىء");
        QCOMPARE(m_form->Combo2->currentIndex(), -1);
    }

    void plainBasmalaIsCovered()
    {
        const QImage withLabel = m_form->grab().toImage();
        child<QLabel>(*m_form, "SkinLabel1")->setText({});
        // Emptying SkinLabel1 must not alter a single pixel, which shows that something covers it.
        // SkinLabel4 is the counter-check: emptying it has to change the picture, or the
        // comparison would prove nothing.
        QCOMPARE(m_form->grab().toImage(), withLabel);
        child<QLabel>(*m_form, "SkinLabel4")->setText({});
        QVERIFY(m_form->grab().toImage() != withLabel);
    }

    void vowelledLinesAreNotNormalised()
    {
        // Unicode normalisation sorts fatha (class 30) before shadda (class 33). Normalised text
        // would therefore not contain this sequence, and the counts below would drop to 0.
        const QString shaddaThenFatha = "\u0651\u064e";
        QCOMPARE(child<QLabel>(*m_form, "SkinLabel4")->text().count(shaddaThenFatha), 2);
        QCOMPARE(child<QLabel>(*m_form, "SkinLabel3")->text().count(shaddaThenFatha), 1);
    }

    void tabVisitsEachControlByItsArabicName()
    {
        // The expected round includes the resume button, so the player is put into the paused
        // state first.
        m_form->RealAudio1->showStatus({State::Paused});
        QStringList visited;
        // Twelve steps for eleven controls: the last one shows that Tab comes back to Combo1.
        for (int i = 0; i < 12; ++i) {
            QWidget* control = QApplication::focusWidget();
            visited << control->objectName();
            QCOMPARE(control->accessibleName().front().script(), QChar::Script_Arabic);
            QTest::keyClick(control, Qt::Key_Tab);
        }
        QCOMPARE(visited.join(' '), "Combo1 Command1 Combo2 Command2 Command3 resume "
                                    "Command4 Command5 Command6 Command7 Command8 Combo1");
    }

    void resumeButtonLeavesTheFocusToPause()
    {
        // Focus on the resume button has to move to Command2 once playback goes on, while focus on
        // another control stays where it is.
        for (const auto& [before, after] : {std::pair("resume", "Command2"), {"Command3", "Command3"}}) {
            // The round before ended in the playing state, so the paused state is set anew.
            m_form->RealAudio1->showStatus({State::Paused});
            child(*m_form, before)->setFocus();
            m_form->RealAudio1->showStatus({State::Playing});
            QCOMPARE(QApplication::focusWidget()->objectName(), after);
        }
    }

    void typedTextStaysAsTyped()
    {
        QSignalSpy plays(m_form->Command1, &QPushButton::clicked);
        // Wrong case, the beginning of a name, and a name with a space in front: text that
        // completion or tidying up would alter.
        for (const char* typed : {"darvelo", "Dar", " Darvelo"}) {
            m_form->Combo2->setFocus();
            m_form->Combo2->lineEdit()->selectAll();
            QTest::keyClicks(m_form->Combo2, typed);
            // An editable QComboBox by default adds the typed text as an entry on Return. The
            // count of 5 below shows that this does not happen, and the spy that Return does not
            // press Command1.
            QTest::keyClick(m_form->Combo2, Qt::Key_Return);
            QTest::keyClick(m_form->Combo2, Qt::Key_Tab);
            QCOMPARE(m_form->Combo2->currentText(), typed);
        }
        QCOMPARE(m_form->Combo2->count(), 5);
        QCOMPARE(plays.count(), 0);
    }

    void promptIsWholeInAWideFont()
    {
        DropDownList list("اختر السورة الكريمة");
        list.setFont(QFont("DejaVu Sans", 14));
        list.resize(m_form->Combo1->size());
        list.show();
        // Makes sure that the case is a real one: in the list's own font the prompt is wider than
        // the whole control. The next line then requires the editor to use a font in which it
        // fits.
        QVERIFY(list.fontMetrics().horizontalAdvance(list.currentText()) > list.width());
        QVERIFY(list.lineEdit()->fontMetrics().horizontalAdvance(list.currentText()) < list.lineEdit()->width());
    }

    void trayIconIsAddedThenModifiedWithOneRecord()
    {
        QByteArray expected;
        QDataStream fields(&expected, QIODevice::WriteOnly);
        // Set before the first write, as QDataStream is big-endian by default. The six values take
        // 4 bytes each, 24 in all.
        fields.setByteOrder(QDataStream::LittleEndian);
        fields << 88 << windowHandle(*m_form) << 1 << 7 << 0x200 << qint32(Module1::trayRecord.hIcon);
        // The tip is 20 bytes of text, a null and 43 blanks, 64 in all. With the 24 bytes before
        // it that makes the 88 at the start of the record.
        expected += QByteArray::fromHex("c8d1e4c7e3cc20c7e1ded1c2e420c7e1dfd1ede3 00") + QByteArray(43, ' ');

        QCOMPARE(recorded::trayCalls.size(), 2);
        QCOMPARE(recorded::trayCalls[0].message, 0);
        QCOMPARE(recorded::trayCalls[0].record, expected);
        QCOMPARE(recorded::trayCalls[1].message, 1);
        QCOMPARE(recorded::trayCalls[1].record, expected);
        QCOMPARE(findIcon(Module1::trayRecord.hIcon).availableSizes(), {QSize(100, 150)});
        QCOMPARE(QStringView(Module1::trayRecord.szTip.data(), 64).toString(),
                 m_form->windowTitle() + QChar(0) + QString(43, ' '));
    }

    void eachLinkAsksForItsSite()
    {
        for (QPushButton* link : {m_form->Command4, m_form->Command6, m_form->Command7})
            QTest::mouseClick(link, Qt::LeftButton);
        // The recorder turns the window handle back into a widget, so the owner can be compared
        // with the form itself.
        const QList<recorded::BrowserCall> expected{{m_form.get(), librarySite.toLatin1()},
                                                    {m_form.get(), mainSite.toLatin1()},
                                                    {m_form.get(), seminarySite.toLatin1()}};
        QCOMPARE(recorded::browserCalls, expected);
    }

    void aboutButtonAndMenuShareOneWindow()
    {
        QVERIFY(shownWindows("Form2").isEmpty());
        m_form->Command5->click();
        const QWidgetList first = shownWindows("Form2");
        QCOMPARE(first.size(), 1);
        m_form->mnAbout->trigger();
        // The lists hold pointers, so equality means the very same window and not a second one
        // that looks alike.
        QCOMPARE(shownWindows("Form2"), first);
    }

    void shortcutsWorkWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("place");
        for (const char* place : {"Combo1", "Command3", "open list", "open menu"})
            QTest::newRow(place) << place;
    }

    void shortcutsWorkWhereverTheFocusIs()
    {
        QFETCH(QString, place);
        // Sets up the place again for each key, since the key before may have closed the list or
        // the menu.
        const auto press = [&](int key) {
            if (place == "open list")
                m_form->Combo1->showPopup();
            else if (place == "open menu")
                child<QMenu>(*m_form, "mnFile")->popup(m_form->pos());
            else
                child(*m_form, place)->setFocus();
            // Goes to the window and not to a widget, so that Qt itself decides where the key ends
            // up.
            QTest::sendKeyEvent(QTest::Click, m_form->windowHandle(), Qt::Key(key), QString(), Qt::ControlModifier);
        };
        // Cuts the actions off from the form, so that triggering them is counted but not carried
        // out. The spies are attached afterwards and are not affected.
        m_form->mnExit->disconnect(m_form.get());
        m_form->mnAbout->disconnect(m_form.get());
        QSignalSpy exits(m_form->mnExit, &QAction::triggered);
        QSignalSpy abouts(m_form->mnAbout, &QAction::triggered);

        press(Qt::Key_E);
        // On the Arabic keyboard layout the E key gives this letter, and the H key the alef used
        // below.
        press(u'ث');
        QCOMPARE(exits.count(), 2);
        press(Qt::Key_H);
        press(u'ا');
        QCOMPARE(abouts.count(), 2);
        QCOMPARE(exits.count(), 2);
    }
};

WINDOW_TEST_MAIN(Form1Test)
#include "form1_test.moc"
