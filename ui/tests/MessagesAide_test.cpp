// The help messages: the editor frame's bars and page, the help window's title edit, the message
// editor's kinds, the stored messages' titles and the service showing each kind of message.

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/texte/TexteComposant.h"
#include "ui/texte/VqTraductionEditeur.h"
#include "ui/tests/RepondeurEssai.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

std::string RtfDeLignes(int ANombre) {
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < ANombre; ++i) rtf += "ligne " + std::to_string(i) + "\\par ";
    return rtf + "}";
}

TEST(CadreEditeur, BarresSelonLaHauteurDuTexte) {
    TVqSkinCadreEditeur cadre;
    cadre.resize(300, 200);
    cadre.show();
    cadre.SetContenuRtf(RtfDeLignes(2));
    EXPECT_FALSE(cadre.ScrollBarVert()->isVisible());
    EXPECT_FALSE(cadre.ScrollBarHor()->isVisible());
    EXPECT_EQ(cadre.Editeur()->size(), QSize(300, 200));

    cadre.SetContenuRtf(RtfDeLignes(60));
    EXPECT_TRUE(cadre.ScrollBarVert()->isVisible());
    EXPECT_TRUE(cadre.ScrollBarHor()->isVisible());
    EXPECT_EQ(cadre.Editeur()->size(), QSize(300 - 18, 200 - 18));
    EXPECT_GT(cadre.ScrollBarVert()->maximum(), 0);

    // The user's bar scrolls the editor; the editor scrolled moves the bar without feedback.
    cadre.ScrollBarVert()->setValue(40);
    EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), 40);
    cadre.Editeur()->verticalScrollBar()->setValue(10);
    EXPECT_EQ(cadre.ScrollBarVert()->value(), 10);
    EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), 10);
}

// The link under the pointer turns red, the document left as it was; the insertion point is
// drawn red while the text is edited, and not at all while it is only viewed.
TEST(CadreEditeur, LienSurvoleEtPointDInsertionEnRouge) {
    TVqSkinCadreEditeur cadre;
    cadre.resize(300, 200);
    cadre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cadre));
    QTextEdit* ed = cadre.Editeur();
    ed->setHtml(QStringLiteral("<p><a href=\"http://exemple.org\">le site</a> et la suite</p>"));
    const std::string avant = cadre.ContenuRtf();
    const auto point = [&](int APosition) {
        QTextCursor c(ed->document());
        c.setPosition(APosition);
        return ed->cursorRect(c).center() + QPoint(3, 0);
    };
    QTest::mouseMove(ed->viewport(), point(2));
    ASSERT_EQ(ed->extraSelections().size(), 1);
    EXPECT_EQ(ed->extraSelections()[0].cursor.selectedText(), QStringLiteral("le site"));
    EXPECT_EQ(ed->extraSelections()[0].format.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(cadre.ContenuRtf(), avant);
    QTest::mouseMove(ed->viewport(), point(14));
    EXPECT_TRUE(ed->extraSelections().isEmpty()) << "off the link";

    cadre.SetMode(VqMConception);
    cadre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cadre));
    ed->setFocus();
    ASSERT_TRUE(ed->hasFocus());
    const QRect caret = ed->cursorRect();
    EXPECT_EQ(ed->viewport()->grab().toImage().pixelColor(caret.left(), caret.center().y()), QColor(Qt::red));
    cadre.SetMode(VqMVisualisation);
    EXPECT_NE(ed->viewport()->grab().toImage().pixelColor(caret.left(), caret.center().y()), QColor(Qt::red));
}

TEST(CadreEditeur, FichierAbsentOuPresent) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString ancien = TVqSkinCadreEditeur::DossierFichiersRtf();
    TVqSkinCadreEditeur::DossierFichiersRtf() = dossier.path() + u'/';
    TVqSkinCadreEditeur cadre;
    cadre.SetContenuRtf("{\\rtf1 avant\\par}");
    cadre.SetFichierRTF(QStringLiteral("absent"));
    EXPECT_TRUE(cadre.FichierRTF().isEmpty());
    EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("avant"));

    QFile fichier(dossier.path() + QStringLiteral("/present.rtf"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("{\\rtf1 {\\b charg\\'e9}\\par}");
    fichier.close();
    cadre.SetFichierRTF(QStringLiteral("present"));
    EXPECT_EQ(cadre.FichierRTF(), QStringLiteral("present"));
    EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("chargé"));
    TVqSkinCadreEditeur::DossierFichiersRtf() = ancien;
}

TEST(CadreEditeur, ModesEtPage) {
    TVqSkinCadreEditeur cadre;
    EXPECT_TRUE(cadre.Editeur()->isReadOnly());
    EXPECT_EQ(cadre.Editeur()->focusPolicy(), Qt::NoFocus);
    cadre.SetMode(VqMConception);
    EXPECT_FALSE(cadre.Editeur()->isReadOnly());
    // A bare frame takes the page's size.
    cadre.SetEntete({PixelsEnTwips(250), PixelsEnTwips(120)});
    EXPECT_EQ(cadre.size(), QSize(250, 120));
}

TEST(MrFicheEditeur, TitreEditeEnConception) {
    TVqMrFicheEditeur fiche(nullptr, QString(), nullptr, VqMConception);
    fiche.SetCaption(QStringLiteral("Aide"));
    ASSERT_NE(fiche.EditTitre(), nullptr);
    EXPECT_EQ(fiche.CadreEditeur()->TypeEditeur(), VqAide);
    fiche.EditTitre()->setText(QStringLiteral("Aide modifiée"));
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Aide modifiée"));
    EXPECT_EQ(fiche.Boutons(), TVqBDBoutons{VqBFermer});
    fiche.SetModeEdition(VqMVisualisation);
    EXPECT_EQ(fiche.EditTitre(), nullptr);
    EXPECT_EQ(fiche.PanelTitre()->Caption(), QStringLiteral("Aide modifiée"));
}

TEST(TraductionEditeur, GenresPermis) {
    TVqTraductionEditeur editeur(nullptr, nullptr, true);
    EXPECT_EQ(editeur.TypeCourant(), VqAide);
    EXPECT_NE(dynamic_cast<TVqMrFicheEditeur*>(editeur.BoiteDialogue()), nullptr);
    // A kind not allowed is refused while the current one is allowed.
    editeur.SetTypeCourant(VqConfirmation);
    EXPECT_EQ(editeur.TypeCourant(), VqAide);

    editeur.SetEditeur(VqConfirmation, {true, {VqBCancel, VqBOK}});
    editeur.SetTitre(QStringLiteral("Titre"));
    editeur.SetTexteRiche("{\\rtf1 texte gard\\'e9\\par}");
    editeur.SetTypeCourant(VqConfirmation);
    ASSERT_NE(dynamic_cast<TVqConfirmation*>(editeur.BoiteDialogue()), nullptr);
    EXPECT_EQ(editeur.BoiteDialogue()->Boutons(), (TVqBDBoutons{VqBCancel, VqBOK}));
    EXPECT_EQ(editeur.Cadre()->Editeur()->toPlainText(), QStringLiteral("texte gardé"));
    // New buttons of the current kind reach its box.
    editeur.SetEditeur(VqConfirmation, {true, {VqBYes, VqBNo}});
    EXPECT_EQ(editeur.BoiteDialogue()->Boutons(), (TVqBDBoutons{VqBYes, VqBNo}));

    // The current kind no longer allowed: the first allowed one at once.
    editeur.SetEditeur(VqConfirmation, {false, {VqBYes, VqBNo}});
    EXPECT_EQ(editeur.TypeCourant(), VqAide);
    EXPECT_EQ(editeur.Titre(), QStringLiteral("Titre"));
    EXPECT_EQ(editeur.Cadre()->Editeur()->toPlainText(), QStringLiteral("texte gardé"));
    // None allowed: the bare frame.
    editeur.SetEditeur(VqAide, {false, {VqBFermer}});
    EXPECT_EQ(editeur.TypeCourant(), VqAucun);
    EXPECT_EQ(editeur.BoiteDialogue(), nullptr);
    ASSERT_NE(editeur.Cadre(), nullptr);
    // Positions outside the kinds are ignored.
    editeur.SetEditeur(7, {true, {}});
    EXPECT_EQ(editeur.Editeur(7), TEditeurPossible{});
}

TEST(TexteComposant, Titres) {
    const struct {
        const char* Texte;
        QString Titre;
    } cas[] = {
        {"object A: TVqTraductionEditeur\r\n  Titre = 'Aide '#233'l'#232've'\r\nend\r\n", QStringLiteral("Aide élève")},
        {"object A: TVqTraductionEditeur\n  Titre = 'Aide '#224' l''import'\nend\n", QStringLiteral("Aide à l'import")},
        {"object A: TVqTraductionEditeur\r\n  Titre = ' Espace'\r\nend", QStringLiteral("Espace")},
        {"object A: TVqTraductionEditeur\r\n  Titre = #201't'#233\r\nend", QStringLiteral("Été")},
        {"object A: TVqTraductionEditeur\r\n  Largeur = 3\r\nend", QString()},
        {"object A: TVqTraductionEditeur\r\n  Titre = 'a'x\r\nend", QString()},
        {"object A: TVqTraductionEditeur\r\n  Titre = 'a'#x\r\nend", QString()},
        {"object A: TVqTraductionEditeur\r\n  Titre = 'ouvert\r\nend", QString()},
    };
    for (const auto& c : cas) EXPECT_EQ(TitreDeTexteComposant(QByteArray(c.Texte)), c.Titre) << c.Texte;
}

TEST(TexteComposant, ProprietesDansLOrdre) {
    const TTexteComposant texte = LireTexteComposant(
        "object Msg: TVqTraductionEditeur\r\n  TexteRiche = \r\n    '{\\rtf1 a' +\r\n    'b''c'#233'}'\r\n"
        "  Confirmation.Boutons = [VqBCancel, VqBOK]\r\n  LargeurEditeur = 320\r\n  object Enfant: TAutre\r\n"
        "    Titre = 'ignoré'\r\n  end\r\n  TypeCourant = VqConfirmation\r\nend\r\n");
    EXPECT_EQ(texte.NomObjet, QStringLiteral("Msg"));
    ASSERT_EQ(texte.Proprietes.size(), 4u);
    EXPECT_EQ(texte.Proprietes[0].Valeur, QStringLiteral("{\\rtf1 ab'cé}"));
    EXPECT_EQ(texte.Proprietes[1].Elements, (QStringList{QStringLiteral("VqBCancel"), QStringLiteral("VqBOK")}));
    EXPECT_EQ(texte.Proprietes[2].Genre, TProprieteComposant::Nombre);
    EXPECT_EQ(texte.Proprietes[3].Valeur, QStringLiteral("VqConfirmation"));
    for (const char* mauvais : {"Titre = 'a'\r\n", "object A: T\r\n  Titre = 'a' +\r\n", "object A: T\r\n  X\r\nend",
                                "object A: T\r\n  S = [a\r\nend"})
        EXPECT_THROW(LireTexteComposant(mauvais), ETexteComposantInvalide) << mauvais;
}

// The service, the tools' skin manager registered as at window mode's start.
struct ServiceMessages : testing::Test {
    ServiceMessages() {
        Gestion = TGestionSkin::Creer<TGestionSkinOutils>();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, Gestion.get());
    }
    ~ServiceMessages() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID); }
    ComPtr<TGestionSkinOutils> Gestion;
    ComPtr<IMonsieurFiche> Service{new TMonsieurFiche};
};

TEST_F(ServiceMessages, ChaqueGenreOuvreSaBoiteEtRendLeBouton) {
    const struct {
        const char16_t* Nom;
        TVqBDBoutons Boutons;
        TVqBDBouton Clic;
        int Reponse;
    } cas[] = {
        {u"AideImportNomenclature", {VqBFermer}, VqBFermer, ModalResultParBouton(VqBFermer)},
        {u"ConfirmationEffacerSemaines", {VqBCancel, VqBOK}, VqBOK, mrOk},
        {u"ConfirmationEffacerSemaines", {VqBCancel, VqBOK}, VqBCancel, mrCancel},
        {u"ConfirmationPbGepAffectationEleveGroupe", {VqBYes, VqBNo}, VqBYes, mrYes},
        {u"ConfirmationPbGepAffectationEleveGroupe", {VqBYes, VqBNo}, VqBNo, mrNo},
        {u"InformationSauvegarde", {VqBFermer}, VqBFermer, ModalResultParBouton(VqBFermer)},
        {u"BoiteSansTitre", {VqBFermer}, VqBFermer, ModalResultParBouton(VqBFermer)},
        {u"MFicheFusionModifTlxSemaine", {VqBFermer}, VqBFermer, ModalResultParBouton(VqBFermer)},
    };
    for (const auto& c : cas) {
        TRepondeurEssai repondeur;
        TVqBDBoutons vus;
        QString texte;
        repondeur.Puis([&](TVqCustomBoiteDeDialogue* ABoite) {
            vus = ABoite->Boutons();
            if (auto* cadre = dynamic_cast<TVqSkinCadreEditeur*>(ABoite->Cadre())) texte = cadre->Editeur()->toPlainText();
            TRepondeurEssai::Cliquer(c.Clic)(ABoite);
        });
        EXPECT_EQ(Service->AfficherMessageRessource(c.Nom), c.Reponse) << String(c.Nom).size();
        EXPECT_EQ(vus, c.Boutons);
        EXPECT_FALSE(texte.isEmpty());
        ASSERT_EQ(repondeur.Vues.size(), 1u);
    }
}

TEST_F(ServiceMessages, TitresEtErreurs) {
    EXPECT_EQ(Service->TitreMessageRessource(u"AideImportNomenclature"), u"Aide \u00e0 l'import");
    EXPECT_EQ(Service->TitreMessageRessource(u"BoiteSansTitre"), u"");
    EXPECT_EQ(Service->TitreMessageRessource(u"Absent"), u"");
    TRepondeurEssai repondeur;
    EXPECT_EQ(Service->AfficherMessageRessource(u""), 0);
    EXPECT_EQ(Service->AfficherMessageRessource(u"Absent"), 0);
    EXPECT_TRUE(repondeur.Vues.empty());
    // Without the service (a server in service), the default answer.
    EXPECT_EQ(AfficherMessageAide(u"AideImportNomenclature", 6), 6);
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, Service.get());
    repondeur.Puis(TRepondeurEssai::Cliquer(VqBFermer));
    EXPECT_EQ(AfficherMessageAide(u"AideImportNomenclature", 6), ModalResultParBouton(VqBFermer));
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

} // namespace
