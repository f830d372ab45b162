// The stored activities outside teaching and their teachers, the teachers' copies of the base,
// the correspondences with the marks product, the pupils' ECTS credits and the absences in the
// administration's exchange format: first versions and layouts by product, a round trip through
// a real file by ident with exact bytes, the older layouts and broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tests/BasesRestantesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

constexpr const char16_t* cTablesRestantesEssai[] = {
    u"AHE",       u"BASESPROFESSEURS", u"RELATIONPROFAHE",        u"CORRESPONDANCE",
    u"ECTSELEVE", u"ABSENCEFORMATGEP", u"COPIEGROUPEUTILISATEUR", u"COPIEUTILISATEUR"};

template <class T>
T LigneRestante(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

bool ContientRestante(const String& ATexte, const String& AMorceau) {
    return ATexte.find(AMorceau) != String::npos;
}

TEST(NetTablesRestantes, FactoriesPickTheLayoutAndFirstVersionOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        // In the order of cTablesRestantesEssai, without the "TNet" prefix; "-" when not stored.
        std::vector<const char*> Classes;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, {"AHEBRVAvant20_0_0", "-", "RelationProfAHE", "-", "-", "-", "-", "-"}},
        {PVQ_TLX,
         {20, 0, 0, 0},
         {"AHE", "BasesProfesseurs", "RelationProfAHE", "Correspondance", "-", "AbsenceFormatGEP",
          "CopieGroupeUtilisateur", "CopieUtilisateurAvant22_0_0"}},
        {PVQ_VARENTA,
         {11, 9, 0, 0},
         {"-", "BasesProfesseursVRTAvantBrivel", "-", "CorrespondanceVRTAvantBrivel", "-",
          "AbsenceFormatGEPVRTAvant12_0_0", "-", "-"}},
        {PVQ_VARENTA,
         {12, 0, 0, 0},
         {"AHEBRVAvant20_0_0", "BasesProfesseursVRTAvantBrivel", "-", "CorrespondanceVRTAvantBrivel", "-",
          "AbsenceFormatGEP", "-", "-"}},
        {PVQ_VARENTA,
         {22, 0, 0, 0},
         {"AHE", "BasesProfesseurs", "RelationProfAHE", "Correspondance", "ECTSEleve", "AbsenceFormatGEP",
          "CopieGroupeUtilisateur", "CopieUtilisateur"}},
        {PVQ_BRIVEL, {19, 9, 0, 0}, {"-", "-", "-", "-", "-", "-", "-", "-"}},
        {PVQ_BRIVEL,
         {21, 9, 0, 0},
         {"AHE", "BasesProfesseurs", "RelationProfAHE", "Correspondance", "ECTSEleve", "AbsenceFormatGEP",
          "CopieGroupeUtilisateur", "CopieUtilisateurAvant22_0_0"}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        for (size_t i = 0; i < std::size(cTablesRestantesEssai); ++i) {
            TNetXi* net = c.Net->GetNetTableParNom(cTablesRestantesEssai[i]);
            EXPECT_EQ(net ? ToUtf8(net->ClassName()) : std::string("-"),
                      std::string(k.Classes[i]) == "-" ? std::string("-") : "TNet" + std::string(k.Classes[i]))
                << ToUtf8(cTablesRestantesEssai[i]);
        }
    }
}

// A filled base through a real file: references come back by ident to rows whose numbers moved,
// two sections have their exact bytes, and the base read back writes every section again
// byte for byte.
TEST(NetTablesRestantes, RoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("restantes.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const restantes_essai::TypeRestantesEssai r = restantes_essai::RemplirRestantesEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const TSqueletteEssai squelette(premier);

    const uint32_t identProf = A.XiProfesseur()->IdentDeNumero(r.Professeur);
    const uint32_t identAHE = A.XiAHE()->IdentDeNumero(r.AHE);
    ASSERT_NE(identProf, r.Professeur); // a teacher was deleted before
    auto section = [](const char* ANom, const char* AClasse, const Octets& AContenu) {
        return TBytes(Octets().Chaine("DATA").Chaine(ANom).Chaine(AClasse).I32(int32_t(AContenu.B.size())).Bloc(AContenu));
    };
    Octets lien;
    lien.U32(1).I32(1).U32(0x69547241).U32(1).U32(identAHE).U32(identProf).F64(1.5);
    EXPECT_EQ(squelette.Element(u"RELATIONPROFAHE"), section("RELATIONPROFAHE", "TNetRelationProfAHE", lien));
    Octets copie;
    copie.U32(1).I32(1).U32(0x69547241).U32(1).U32(identProf).U32(7).U8(VBP_Email);
    copie.U32(1).U32(2).U32(3).U32(4).F64(46000.5).Chaine("Secr\xC3\xA9tariat");
    copie.U32(5).U32(6).U32(7).U32(8).F64(45990.25).Chaine("Direction");
    EXPECT_EQ(squelette.Element(u"BASESPROFESSEURS"), section("BASESPROFESSEURS", "TNetBasesProfesseurs", copie));

    const String nomCopie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(nomCopie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nomCopie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto memeLigne = [](auto& ATableA, auto& ATableB, uint32_t ANumeroA) {
        const uint32_t numero = ATableB.NumeroDeIdent(ATableA.IdentDeNumero(ANumeroA));
        EXPECT_NE(numero, 0u);
        return numero;
    };
    const uint32_t profB = memeLigne(*A.XiProfesseur(), *B.XiProfesseur(), r.Professeur);
    const uint32_t aheB = memeLigne(*A.XiAHE(), *B.XiAHE(), r.AHE);
    const uint32_t eleveB = memeLigne(*A.XiEleve(), *B.XiEleve(), r.Eleve);

    const TypeAHE activite = LigneRestante(*B.XiAHE(), identAHE);
    EXPECT_EQ(activite.Code, u"COORD");
    EXPECT_EQ(activite.LibelleLong, u"Coordination de discipline");
    EXPECT_EQ(activite.Genre, Academie);
    EXPECT_TRUE(activite.DepuisGEP);
    const TypeRelationProfAHE lienLu = LigneRestante(*B.XiRelationProfAHE(), 1);
    EXPECT_EQ(lienLu.NumeroAHE, aheB);
    EXPECT_EQ(lienLu.NumeroProfesseur, profB);
    EXPECT_EQ(double(lienLu.DureeAHE), 1.5);
    const TypeBasesProfesseurs copieLue = LigneRestante(*B.XiBasesProfesseurs(), 1);
    EXPECT_EQ(copieLue.NumeroProfesseur, profB);
    EXPECT_EQ(copieLue.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Direction");
    EXPECT_EQ(copieLue.InfosRecuperees[ImportBaseProfesseur].NbOrientationsEleve, 4u);

    const TypeCorrespondance correspondance =
        LigneRestante(*B.XiCorrespondance(), A.XiCorrespondance()->IdentDeNumero(r.Correspondance));
    EXPECT_EQ(B.XiMatiere()->GetArticleExistant(B.XiMatiere()->NumeroDeIdent(correspondance.IdentVRT))->Contenu().Code,
              u"MATHS");
    EXPECT_EQ(correspondance.Libelle2Tlx, u"Mathématiques");

    const TypeECTSEleve ects = LigneRestante(*B.XiECTSEleve(), A.XiECTSEleve()->IdentDeNumero(r.ECTS));
    EXPECT_EQ(ects.NumeroEleve, eleveB);
    EXPECT_EQ(ects.NumeroRelationPeriodeNotationService,
              memeLigne(*A.XiRelationPeriodeNotationService(), *B.XiRelationPeriodeNotationService(), r.PeriodeService));
    EXPECT_EQ(ects.NbECTS, -3);

    // Each absence's reason is read in the table of its kind.
    const TypeAbsenceFormatGEP absence =
        LigneRestante(*B.XiAbsenceFormatGEP(), A.XiAbsenceFormatGEP()->IdentDeNumero(r.Absence));
    EXPECT_EQ(absence.NumeroEleve, eleveB);
    EXPECT_EQ(absence.NumeroMotif, memeLigne(*A.XiMotifAbsenceEleve(), *B.XiMotifAbsenceEleve(), r.MotifAbsence));
    EXPECT_EQ(absence.DjAjustees, 2.5f);
    const TypeAbsenceFormatGEP retard =
        LigneRestante(*B.XiAbsenceFormatGEP(), A.XiAbsenceFormatGEP()->IdentDeNumero(r.Retard));
    EXPECT_EQ(retard.NumeroMotif, memeLigne(*A.XiMotifRetard(), *B.XiMotifRetard(), r.MotifRetard));
    EXPECT_EQ(retard.NbRetards, 4u);

    b.Enregistrer();
    const TSqueletteEssai second(LireFichierCatalogueEssai(nomCopie));
    for (const char16_t* table : cSectionsTablesEssai)
        EXPECT_EQ(second.Element(table), squelette.Element(table)) << ToUtf8(table);
}

// The older bases of the fuzz seeds, section by section, by the layout their product and version
// choose.
TEST(NetTablesRestantes, OlderLayoutsConvertTheirFields) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesRestantesAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(FromUtf8(s.Nom));
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            LireSection(c, FromUtf8(s.Nom), s.Contenu);
            EXPECT_GE(net->Table()->NombreArticles(), 1u);
        }
        TBaseXiBrvEssai& B = *c.BaseXi;
        if (base.Nom == "restantes-tlx-19") {
            const TypeAHE a = LigneRestante(*B.XiAHE(), 3);
            EXPECT_EQ(a.Code, u"FORM");
            EXPECT_EQ(a.Libelle, u"Formation");
            EXPECT_EQ(a.LibelleLong, u"Formation continue");
            EXPECT_EQ(a.Genre, Academie);
            EXPECT_TRUE(a.DepuisGEP);
        } else if (base.Nom == "restantes-brivel-21") {
            const TypeCopieUtilisateur copie = LigneRestante(*B.XiCopieUtilisateur(), 1);
            EXPECT_EQ(copie.Nom, u"Verbeke");
            EXPECT_EQ(copie.Prenom, u"");
            EXPECT_EQ(copie.NumeroOriginal, 0u); // no user base here
        } else {
            // The teacher of ident 1 is missing: the copy is kept without one.
            const TypeBasesProfesseurs copie = LigneRestante(*B.XiBasesProfesseurs(), 1);
            EXPECT_EQ(copie.NumeroProfesseur, 0u);
            EXPECT_EQ(copie.Vecteur, VBP_Disquette);
            EXPECT_EQ(copie.InfosRecuperees[ImportBaseProfesseur].NomExecuteur, u"Import");
            EXPECT_EQ(copie.InfosRecuperees[ExportBaseProfesseur].NbNotes, 21u);
            EXPECT_EQ(double(copie.InfosRecuperees[ExportBaseProfesseur].Date), 45001.75);
            const TypeCorrespondance correspondance = LigneRestante(*B.XiCorrespondance(), 1);
            EXPECT_EQ(correspondance.IdentVRT, 1u);
        }
        if (base.Nom == "restantes-varenta-19") {
            EXPECT_EQ(LigneRestante(*B.XiCorrespondance(), 1).Libelle2Tlx, u"Mathematiques");
            EXPECT_EQ(LigneRestante(*B.XiAbsenceFormatGEP(), 1).DjAjustees, 1.5f);
        }
        if (base.Nom == "restantes-varenta-11") {
            EXPECT_EQ(LigneRestante(*B.XiCorrespondance(), 1).Genre, ClasseTlx);
            // One 4-byte value, the second of the pair: a count for lateness, half-days otherwise.
            const TypeAbsenceFormatGEP retard = LigneRestante(*B.XiAbsenceFormatGEP(), 1);
            EXPECT_EQ(retard.NbRetards, 3u);
            EXPECT_EQ(retard.DjAjustees, 0.0f);
            const TypeAbsenceFormatGEP absence = LigneRestante(*B.XiAbsenceFormatGEP(), 2);
            EXPECT_EQ(absence.DjAjustees, 2.5f);
            EXPECT_EQ(absence.NbRetards, 0u);
        }
    }
}

// The reasons' table follows the kind; a pupil of 0 is written without error as ident 0 and
// reported when read back.
TEST(NetTablesRestantes, AbsenceReasonsByKindAndAbsencesWithoutPupil) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeMotifAbsenceEleve motif;
    B.XiMotifAbsenceEleve()->RemplirArticleDefaut(motif);
    motif.Libelle = u"Maladie longue";
    const uint32_t identMotif = B.XiMotifAbsenceEleve()->IdentDeNumero(B.XiMotifAbsenceEleve()->CreerArticle(motif));
    ASSERT_EQ(B.XiMotifRetard()->NumeroDeIdent(identMotif), 0u);

    auto* net = CoucheDe<TNetAbsenceFormatGEP>(c.Net->GetNetTableParNom(u"ABSENCEFORMATGEP"));
    ASSERT_NE(net, nullptr);
    TypeAbsenceFormatGEP sansEleve{8, 0, 0, TDateTime(46000.0), TDateTime(46000.5), T_Absence, 1.0f, 0};
    TypeNetAbsenceFormatGEP stocke{};
    ComPtr<IResultat> erreurEcriture;
    net->ArticleVersStocke(sansEleve, stocke, 0, 0, erreurEcriture);
    EXPECT_EQ(erreurEcriture, nullptr);
    EXPECT_EQ(stocke.IdentEleve, 0u);

    const String lu = Arbre(LireSection(
        c, u"ABSENCEFORMATGEP",
        Section({stockes_essai::OctetsEnregistrement(stocke),
                 anciennes_essai::AbsenceFormatGEPEssai(9, 0, identMotif, T_Retard, 0, 2),
                 anciennes_essai::AbsenceFormatGEPEssai(10, 0, identMotif, T_Absence, 0, 2)},
                true)).get());
    EXPECT_TRUE(ContientRestante(lu, u"TXiEleve - IDENT = 0")) << ToUtf8(lu);
    EXPECT_TRUE(ContientRestante(lu, String(u"TXiMotifRetard - IDENT = ") + IntToStr(identMotif)))
        << ToUtf8(lu);
    ASSERT_EQ(B.XiAbsenceFormatGEP()->NombreArticles(), 3u);
    EXPECT_EQ(LigneRestante(*B.XiAbsenceFormatGEP(), 9).NumeroMotif, 0u);
    EXPECT_EQ(LigneRestante(*B.XiAbsenceFormatGEP(), 10).NumeroMotif,
              B.XiMotifAbsenceEleve()->NumeroDeIdent(identMotif));
}

// A second base's copies stand in for the user base's groups and users.
TCoupleBrvEssai* g_utilisateursRestantes = nullptr;
TXiClientServeur_* GroupesRestantes() {
    return g_utilisateursRestantes->BaseXi->XiCopieGroupeUtilisateur();
}
TXiClientServeur_* UtilisateursRestantes() {
    return g_utilisateursRestantes->BaseXi->XiCopieUtilisateur();
}
String NomGroupeRestantes(uint32_t ANumero) {
    return g_utilisateursRestantes->BaseXi->XiCopieGroupeUtilisateur()->GetArticleExistant(ANumero)->Contenu().Nom;
}
void NomPrenomRestantes(uint32_t ANumero, String& ANom, String& APrenom) {
    const TypeCopieUtilisateur u =
        g_utilisateursRestantes->BaseXi->XiCopieUtilisateur()->GetArticleExistant(ANumero)->Contenu();
    ANom = u.Nom;
    APrenom = u.Prenom;
}

// Copies keep their originals by ident through a file while the originals bear their names; the
// layout before 22, which kept no first name, compares the surname only; a modification keeps
// the original without comparing.
TEST(NetTablesRestantes, CopiesFollowTheirOriginalsInTheUserBase) {
    TCoupleBrvEssai utilisateurs;
    TBaseXiBrvEssai& U = *utilisateurs.BaseXi;
    TypeCopieGroupeUtilisateur efface{0, u"Efface", 0};
    U.XiCopieGroupeUtilisateur()->Supprimer(U.XiCopieGroupeUtilisateur()->CreerArticle(efface));
    TypeCopieGroupeUtilisateur groupeU{0, u"Professeurs", 0};
    const uint32_t groupe = U.XiCopieGroupeUtilisateur()->CreerArticle(groupeU);
    TypeCopieUtilisateur parti{0, u"Parti", u"", 0, 0}, martinU{0, u"Martin", u"Marie", 0, 0},
        petitU{0, u"Petit", u"Paul", 0, 0};
    U.XiCopieUtilisateur()->Supprimer(U.XiCopieUtilisateur()->CreerArticle(parti));
    const uint32_t martin = U.XiCopieUtilisateur()->CreerArticle(martinU);
    const uint32_t petit = U.XiCopieUtilisateur()->CreerArticle(petitU);
    g_utilisateursRestantes = &utilisateurs;
    static const TypeOriginauxCopiesBrv originaux{&GroupesRestantes, &UtilisateursRestantes, &NomGroupeRestantes,
                                                  &NomPrenomRestantes};
    InstallerOriginauxCopiesBrv(&originaux);
    struct Desinstallation {
        ~Desinstallation() { InstallerOriginauxCopiesBrv(nullptr); }
    } desinstallation;

    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("copies.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    TypeCopieGroupeUtilisateur groupeA{0, u"Professeurs", groupe};
    const uint32_t copieGroupe = A.XiCopieGroupeUtilisateur()->CreerArticle(groupeA);
    TypeCopieUtilisateur martinA{0, u"Martin", u"Marie", martin, copieGroupe}, petitA{0, u"Petit", u"Paul", petit, 0};
    const uint32_t identMartin = A.XiCopieUtilisateur()->IdentDeNumero(A.XiCopieUtilisateur()->CreerArticle(martinA));
    const uint32_t identPetit = A.XiCopieUtilisateur()->IdentDeNumero(A.XiCopieUtilisateur()->CreerArticle(petitA));
    a.Enregistrer();
    const TBytes fichier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, fichier);
    // The originals are written by their idents in the user base.
    const TBytes element = TSqueletteEssai(fichier).Element(u"COPIEUTILISATEUR");
    const TBytes enregistrement = Octets()
                                      .U32(identMartin)
                                      .Chaine("Martin")
                                      .Chaine("Marie")
                                      .U32(U.XiCopieUtilisateur()->IdentDeNumero(martin))
                                      .U32(A.XiCopieGroupeUtilisateur()->IdentDeNumero(copieGroupe));
    EXPECT_NE(std::search(element.begin(), element.end(), enregistrement.begin(), enregistrement.end()), element.end());

    // The user base's Paul Petit becomes Pauline: his copy loses him, Marie Martin keeps hers.
    TypeCopieUtilisateur renomme = U.XiCopieUtilisateur()->GetArticleExistant(petit)->Contenu();
    renomme.Prenom = u"Pauline";
    U.XiCopieUtilisateur()->ModifierArticle(petit, renomme);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const TypeCopieUtilisateur martinB = LigneRestante(*B.XiCopieUtilisateur(), identMartin);
    EXPECT_EQ(martinB.NumeroOriginal, martin);
    EXPECT_EQ(martinB.NumeroCopieGroupe,
              B.XiCopieGroupeUtilisateur()->NumeroDeIdent(A.XiCopieGroupeUtilisateur()->IdentDeNumero(copieGroupe)));
    EXPECT_EQ(LigneRestante(*B.XiCopieUtilisateur(), identPetit).NumeroOriginal, 0u);
    EXPECT_EQ(B.XiCopieGroupeUtilisateur()->GetArticleExistant(martinB.NumeroCopieGroupe)->Contenu().NumeroOriginal,
              groupe);

    // The layout before 22: Martin kept though Marie is not stored, Petit's surname differs.
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {21, 0, 0, 0});
    const uint32_t identOriginalMartin = U.XiCopieUtilisateur()->IdentDeNumero(martin);
    LireSection(c, u"COPIEUTILISATEUR",
                Section({anciennes_essai::RecordAncien(TypeNetCopieUtilisateurAvant22_0_0{5, u"Martin", identOriginalMartin, 0}),
                         anciennes_essai::RecordAncien(
                             TypeNetCopieUtilisateurAvant22_0_0{6, u"Petitjean", U.XiCopieUtilisateur()->IdentDeNumero(petit), 0})},
                        true));
    EXPECT_EQ(LigneRestante(*c.BaseXi->XiCopieUtilisateur(), 5).NumeroOriginal, martin);
    EXPECT_EQ(LigneRestante(*c.BaseXi->XiCopieUtilisateur(), 6).NumeroOriginal, 0u);

    // A modification carries the copy as it is.
    auto* net = CoucheDe<TNetCopieUtilisateur>(b.Net->GetNetTableParNom(u"COPIEUTILISATEUR"));
    TypeCopieUtilisateur modifie{};
    ComPtr<IResultat> erreur;
    net->StockeVersArticle(TypeNetCopieUtilisateur{identPetit, u"Petit", u"Paul", U.XiCopieUtilisateur()->IdentDeNumero(petit), 0},
                           modifie, 1, erreur);
    EXPECT_EQ(modifie.NumeroOriginal, petit);
    net->StockeVersArticle(TypeNetCopieUtilisateur{identPetit, u"Petit", u"Paul", U.XiCopieUtilisateur()->IdentDeNumero(petit), 0},
                           modifie, 0, erreur);
    EXPECT_EQ(modifie.NumeroOriginal, 0u);
}

// Records cut short, counts beyond the bytes or negative are errors of the file; a short string's
// length word above its capacity is an error of the article, which is still read, cut.
TEST(NetTablesRestantes, BrokenSectionsAreErrors) {
    const TBytes aheAncienne = anciennes_essai::AHEAvant20Essai(3, "FORM", "Formation", "", 0, false);
    const TBytes copieAncienne = anciennes_essai::BaseProfesseurVRTAvantBrivelEssai(1, 1);
    const TBytes correspondanceAncienne = anciennes_essai::CorrespondanceVRTAvantBrivelEssai(1, 1, "A", "B", ProfTlx);
    const TBytes absence = anciennes_essai::AbsenceFormatGEPEssai(1, 0, 0, T_Absence, 0, 0);
    auto coupe = [](const TBytes& AOctets) { return TBytes(AOctets.begin(), AOctets.end() - 1); };
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Rupture ruptures[] = {
        {"older activity cut short", PVQ_TLX, {19, 0, 0, 0}, u"AHE", Section({coupe(aheAncienne)}, true)},
        {"activities counted beyond", PVQ_TLX, {19, 0, 0, 0}, u"AHE", Section({aheAncienne}, true, 0x7FFFFFFF)},
        {"activity code beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"AHE",
         Section({Octets().U32(1).I32(1000).Texte("AB")}, true)},
        {"older copy cut short", PVQ_VARENTA, {19, 0, 0, 0}, u"BASESPROFESSEURS", Section({coupe(copieAncienne)}, true)},
        {"copy's executor beyond the bytes", PVQ_BRIVEL, {22, 0, 0, 0}, u"BASESPROFESSEURS",
         Section({Octets().U32(1).U32(0).U32(0).U8(0).Zeros(24).I32(0x7FFFFFF0)}, true)},
        {"older correspondence cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"CORRESPONDANCE",
         Section({coupe(correspondanceAncienne)}, true)},
        {"negative count of links", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONPROFAHE",
         stockes_essai::SectionCompteEssai(-1, {})},
        {"link cut short", PVQ_BRIVEL, {22, 0, 0, 0}, u"RELATIONPROFAHE",
         Section({Octets().U32(1).U32(1).U32(1).U32(0)}, true)},
        {"credits counted beyond", PVQ_BRIVEL, {22, 0, 0, 0}, u"ECTSELEVE",
         Section({Octets().U32(1).U32(1).U32(1).I32(2)}, true, 1000)},
        {"older absence cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"ABSENCEFORMATGEP", Section({coupe(absence)}, true)},
        {"absences counted negative", PVQ_BRIVEL, {22, 0, 0, 0}, u"ABSENCEFORMATGEP",
         stockes_essai::SectionCompteEssai(int32_t(0x80000000), {absence})},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai d;
        VersionEssai(d, k.Produit, k.Version);
        EXPECT_THROW(LireSection(d, k.Table, k.Contenu), EExceptionNet);
    }

    // A code of length 9 in a short string of 4: reported, the four characters kept.
    TCoupleBrvEssai e;
    VersionEssai(e, PVQ_TLX, {19, 0, 0, 0});
    const TBytes longue = anciennes_essai::AHEAvant20Essai(5, "LONG", "Long", "", 0, false, 9);
    EXPECT_NE(Arbre(LireSection(e, u"AHE", Section({longue}, true)).get()), u"nil");
    EXPECT_EQ(LigneRestante(*e.BaseXi->XiAHE(), 5).Code, u"LONG");
}

} // namespace
