// The memo with limits: lines and characters per line, refused pasting, as a table of edits;
// the skin's bars shown or kept visible.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/VqSkinMemoScrollBars.h"
#include "ui/controls/VqbsSkinControles.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// The messages shown, answered without a box.
class TMessagesNotes : public TObjetInterfacable, public virtual IGestionMessageSimple {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IGestionMessageSimple)
public:
    TMessagesNotes() : TObjetInterfacable(false) {}
    int32_t MessageSimple(bool AAfficher, const String& AMessage, const String&, TypeGenreMessageSimple AGenre,
                          TypeBoutonsMessageSimple, TControl*, bool, bool) override {
        if (AAfficher) Montres.push_back(QString::fromStdU16String(AMessage));
        Genres.push_back(AGenre);
        return cReponseMessageSimpleOui;
    }
    void MessageSimpleSansRetour(const String&, const String&, uint32_t, TypeGenreMessageSimple,
                                 TypeBoutonsMessageSimple, bool) override {}
    bool GetIndicateur() override { return false; }
    QStringList Montres;
    std::vector<TypeGenreMessageSimple> Genres;
};

struct MemoLimites : testing::Test {
    MemoLimites() {
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(&Messages));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                           static_cast<IPileGestionMessageSimple*>(Pile.get()));
        Memo.resize(200, 120);
        Memo.show();
    }
    ~MemoLimites() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    void Curseur(int ALigne, bool AFin) {
        QTextCursor c(Memo.Memo()->document()->findBlockByNumber(ALigne));
        if (AFin) c.movePosition(QTextCursor::EndOfBlock);
        Memo.Memo()->setTextCursor(c);
    }
    int LigneCurseur() const { return Memo.Memo()->textCursor().blockNumber(); }
    TMessagesNotes Messages;
    ComPtr<TPileGestionMessageSimple> Pile;
    TVqSkinMemoScrollBars Memo;
};

TEST_F(MemoLimites, TableDEditions) {
    const QString lignes3 = QStringLiteral("un\ndeux\ntrois");
    const QString dix = QStringLiteral("abcdefghij");
    enum TAction { Entree, Lettre, RetourArriere, Suppr, Coller };
    const struct {
        int MaxLignes, MaxCar;
        QString Texte;
        int Ligne;
        bool Fin;
        TAction Action;
        QString Presse; // for Coller
        QString Attendu;
        int LigneApres;
        QString Message;
    } cas[] = {
        // The line limit: Enter on the last allowed line stays at its end with the message.
        {3, 0, lignes3, 2, false, Entree, {}, lignes3, 2, QStringLiteral("3 lignes maximum.")},
        // On an earlier line the caret moves to the next one, no line added.
        {3, 0, lignes3, 0, true, Entree, {}, lignes3, 1, {}},
        {3, 0, QStringLiteral("un\ndeux"), 1, true, Entree, {}, QStringLiteral("un\ndeux\n"), 2, {}},
        // The character limit: an eleventh letter is refused silently.
        {0, 10, dix, 0, true, Lettre, {}, dix, 0, {}},
        {0, 10, QStringLiteral("abc"), 0, true, Lettre, {}, QStringLiteral("abcx"), 0, {}},
        // Backspace joining two lines too long together is refused; short ones join.
        {0, 10, QStringLiteral("abcdef\nghijk"), 1, false, RetourArriere, {}, QStringLiteral("abcdef\nghijk"), 1, {}},
        {0, 10, QStringLiteral("abc\ndef"), 1, false, RetourArriere, {}, QStringLiteral("abcdef"), 0, {}},
        // Delete at a line's end likewise, with the message.
        {0, 10, QStringLiteral("abcdef\nghijk"), 0, true, Suppr, {}, QStringLiteral("abcdef\nghijk"), 0,
         QStringLiteral("10 caractères maximum par ligne.")},
        {0, 10, QStringLiteral("abc\ndef"), 0, true, Suppr, {}, QStringLiteral("abcdef"), 0, {}},
        // A paste longer than the room left inserts nothing and says so.
        {0, 10, QStringLiteral("abcdefgh"), 0, true, Coller, QStringLiteral("xyz"), QStringLiteral("abcdefgh"), 0,
         QStringLiteral("Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.")},
        {0, 10, QStringLiteral("abcdefg"), 0, true, Coller, QStringLiteral("xyz"), QStringLiteral("abcdefgxyz"), 0, {}},
        // Pasted line breaks past the line limit are cut.
        {2, 0, QStringLiteral("un"), 0, true, Coller, QStringLiteral("\ndeux\ntrois"), QStringLiteral("un\ndeux"), 1, {}},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        const auto& c = cas[i];
        Messages.Montres.clear();
        Memo.SetNombreMaxLignes(c.MaxLignes);
        Memo.SetNombreMaxCaracteresParLigne(c.MaxCar);
        Memo.SetText(c.Texte);
        Curseur(c.Ligne, c.Fin);
        TMemoArrondi* m = Memo.Memo();
        switch (c.Action) {
        case Entree: QTest::keyClick(m, Qt::Key_Return); break;
        case Lettre: QTest::keyClick(m, Qt::Key_X); break;
        case RetourArriere: QTest::keyClick(m, Qt::Key_Backspace); break;
        case Suppr: QTest::keyClick(m, Qt::Key_Delete); break;
        case Coller:
            QApplication::clipboard()->setText(c.Presse);
            QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
            break;
        }
        EXPECT_EQ(Memo.Text(), c.Attendu) << "cas " << i;
        EXPECT_EQ(LigneCurseur(), c.LigneApres) << "cas " << i;
        EXPECT_EQ(Messages.Montres, c.Message.isEmpty() ? QStringList{} : QStringList{c.Message}) << "cas " << i;
    }
    // The limit messages are errors.
    ASSERT_FALSE(Messages.Genres.empty());
    EXPECT_EQ(Messages.Genres.front(), GMS_Erreur);
}

TEST_F(MemoLimites, CollerInterdit) {
    Memo.SetInterdireEvenementColler(true);
    Memo.SetText(QStringLiteral("abc"));
    Curseur(0, true);
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(Memo.Memo(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Memo.Text(), QStringLiteral("abc"));
    // The menu's Coller is disabled and does nothing when triggered anyway.
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), Memo.Memo()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Memo.Memo()->viewport(), &clic);
    QMenu* menu = Memo.Memo()->MenuContextuel();
    ASSERT_NE(menu, nullptr);
    QAction* coller = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Coller")) coller = a;
    ASSERT_NE(coller, nullptr);
    EXPECT_FALSE(coller->isEnabled());
    coller->trigger();
    menu->close();
    EXPECT_EQ(Memo.Text(), QStringLiteral("abc"));
}

TEST_F(MemoLimites, BarresTjsVisiblesOuSelonLeTexte) {
    Memo.SetScrollBars(TScrollBarsMemo::Les2);
    Memo.SetText(QStringLiteral("court"));
    EXPECT_FALSE(Memo.VScroll()->isVisible());
    EXPECT_FALSE(Memo.HScroll()->isVisible());
    EXPECT_EQ(Memo.Memo()->geometry(), QRect(1, 1, 198, 118));

    Memo.SetScrollBarsTjsVisible(true);
    EXPECT_TRUE(Memo.VScroll()->isVisible());
    EXPECT_TRUE(Memo.HScroll()->isVisible());
    EXPECT_FALSE(Memo.VScroll()->isEnabled());
    QString long_;
    for (int i = 0; i < 40; ++i) long_ += QStringLiteral("ligne %1\n").arg(i);
    Memo.SetText(long_);
    EXPECT_TRUE(Memo.VScroll()->isEnabled());
    EXPECT_TRUE(Memo.VScroll()->isVisible());
    // The skin's bar scrolls the memo.
    Memo.VScroll()->setValue(5);
    EXPECT_EQ(Memo.Memo()->verticalScrollBar()->value(), 5);

    Memo.SetScrollBarsTjsVisible(false);
    EXPECT_TRUE(Memo.VScroll()->isVisible());
    Memo.SetText(QStringLiteral("court"));
    EXPECT_FALSE(Memo.VScroll()->isVisible());
}

} // namespace
