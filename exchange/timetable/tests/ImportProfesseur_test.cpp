// The teacher import on a text file into a served base: teachers found or created by name and
// first name, each changed value written by its own operation of the teacher service.

#include "exchange/timetable/tests/ImportEnServiceEssai.h"

#include "foundation/properties/Proprietes.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Discipline.h"
#include "exchange/timetable/ChampImportCoordonnees.h"
#include "exchange/timetable/ChampImportDisciplineTlx.h"
#include "exchange/timetable/ChampImportFamillesTlx.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

using ImportProfesseur = import_en_service_essai::TImportEnServiceEssai;

TEST(ImportProfesseurSupport, DepuisTexte) {
    const std::pair<const char16_t*, TypeSupport> cas[] = {
        {u"P", Principal},         {u"principal", Principal}, {u" S ", Secondaire},
        {u"secondaire", Secondaire}, {u"X", Gele},            {u"", Gele},
    };
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(TImportProfesseur::SupportDepuisTexte(texte), attendu);
}

namespace {

// The label of an article of a reference table; empty for none.
template <class Table, class Membre>
String Libelle(Table* ATable, uint32_t ANumero, Membre AMembre) {
    if (!ATable || !ANumero || !ATable->Existe(ANumero)) return {};
    return ATable->GetArticle(ANumero, 2)->Contenu().*AMembre;
}

} // namespace

TEST_F(ImportProfesseur, ChaqueChampParSonOperationQueLAutreClientRecoit) {
    import_en_service_essai::TDroitsRetires retires;
    import_en_service_essai::DonnerTousLesDroits(true);
    auto colonnes = [](TImportProfesseur& I) {
        return std::vector<TChampImport*>{
            I.FNom,          I.FPrenom,           I.FCivilite,         I.FNomJeuneFille,     I.FDiscCode,
            I.FDiscLib,      I.FDiscCL,           I.FFamilles,         I.FDDN,               I.FLieuNaissance,
            I.FINSEE,        I.FApport,           I.FStatut,           I.FAbreviation,       I.FDiscRecrutCode,
            I.FDiscRecrutLibelle, I.FDiscRecrutCL, I.FDateAffectation, I.FModaliteAffectation, I.FModaliteService,
            I.FDateInspection, I.FNoteInspection, I.FGrade,            I.FDateGrade,         I.FEchelon,
            I.FDateEntreeEchelon, I.FDiplome,     I.FFonction,         I.FSupport,           I.FNatureSupport,
            I.FCoordonnees->SousChamp(u"EMAIL")};
    };
    // Values corrected as the import window has them: an unknown support word is frozen.
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    size_t vues = 0;
    essai_serveur::TClientServeurEssai& temoin = Temoin(vues);
    // Every column given on the first line; on the second the code column is empty, so the
    // combined one gives the discipline; a support word is read case aside.
    EXPECT_EQ(Importer<TImportProfesseur>(
                  "Dupont;Marc;M.;Vidal;MATH;Maths;PHYS Physique;<Pôle>Sciences;01/02/1980;Brest;180012935012345;"
                  "18h00;Titulaire;DUP;L1300;Maths rec.;;01/09/2015;Mutation;Temps plein;12/03/2020;14,5;"
                  "Certifié;01/09/2018;7;01/09/2021;Master;Enseignant;S;Poste fixe;marc@ecole.fr\r\n"
                  "Durand;Eva;;;;;PHYS Physique;;;;;;;;;;L1500 Physique rec.;;;;;12;;;;;;;secondaire;;\r\n",
                  u"Professeurs", colonnes),
              2);
    TBaseXiBrv* b = B.Base();
    TXiProfesseur* profs = b->XiProfesseur();
    TypeProfesseur p{};
    ASSERT_TRUE(profs->TryLireArticle(profs->ChercherParNomEtPrenom(u"Dupont", u"Marc"), p));
    TypeCoordonnees coordonnees{};
    b->XiCoordonnees()->TryLireArticle(p.NumeroCoordonnees, coordonnees);
    TypeDiscipline recrutement{};
    b->XiDiscipline()->TryLireArticle(p.NumeroDisciplineRecrut, recrutement);
    const struct {
        const char* Champ;
        String Lu, Attendu;
    } cas[] = {
        {"CIVILITE", Libelle(b->XiCivilite(), p.NumeroCivilite, &TypeCivilite::Nom), u"M."},
        {"NOMJEUNEFILLE", p.NomJeuneFille, u"Vidal"},
        {"DISCCODE", Libelle(b->XiDiscipline(), p.NumeroDiscipline, &TypeDiscipline::Nom), u"MATH"},
        {"DATENAIS", DateToStr(p.DateNaissance), u"01/02/1980"},
        {"LIEUNAI", Libelle(b->XiVille(), p.NumeroVilleNaissance, &TypeVille::Libelle), u"Brest"},
        {"NINSEE", p.NumeroInsee, u"180012935012345"},
        {"APPORT", IntToStr(int32_t(double(p.QuotiteService) * 1440 + 0.5)), u"1080"},
        {"STATUT", Libelle(b->XiStatut(), p.NumeroStatut, &TypeStatut::Libelle), u"Titulaire"},
        {"ABREV", p.AbreviationNom, u"DUP"},
        {"DISCRECRUTCODE", recrutement.Nom + u"/" + recrutement.Libelle, u"L1300/Maths rec."},
        {"DATEAFFEC", DateToStr(p.DateAffectation), u"01/09/2015"},
        {"MODAFFEC",
         Libelle(b->XiModaliteAffectation(), p.NumeroModaliteAffectation, &TypeModaliteAffectation::Libelle),
         u"Mutation"},
        {"MODSERV", Libelle(b->XiModaliteService(), p.NumeroModaliteService, &TypeModaliteService::Libelle),
         u"Temps plein"},
        {"DATEINSP", DateToStr(p.DateInspection), u"12/03/2020"},
        {"NOTEINSP", IntToStr(int32_t(p.NoteInspection * 10)), u"145"},
        {"GRADE", Libelle(b->XiGrade(), p.NumeroGrade, &TypeGrade::Libelle), u"Certifié"},
        {"DATEGRADE", DateToStr(p.DateGrade), u"01/09/2018"},
        {"ECHELON", IntToStr(int32_t(p.EchelonGrade)), u"7"},
        {"DATEENTREEECHELON", DateToStr(p.DateEntreeEchelon), u"01/09/2021"},
        {"DIPLOME", p.Diplome, u"Master"},
        {"FONCTION", Libelle(b->XiFonctionProf(), p.NumeroFonctionProf, &TypeFonctionProf::Libelle), u"Enseignant"},
        {"SUPPORT", IntToStr(int32_t(p.Support)), IntToStr(int32_t(Secondaire))},
        {"NATURESUPPORT", Libelle(b->XiNatureSupport(), p.NumeroNatureSupport, &TypeNatureSupport::Libelle),
         u"Poste fixe"},
        {"Coord~EMAIL", coordonnees.Email, u"marc@ecole.fr"},
    };
    for (const auto& c : cas) EXPECT_EQ(ToUtf8(c.Lu), ToUtf8(c.Attendu)) << c.Champ;
    EXPECT_TRUE(p.EstExtrait) << "a created teacher is shown in the lists";
    // The family created and the teacher tied to it.
    bool lie = false;
    for (uint32_t relation : *b->XiRelationFamille()) {
        const TypeRelationFamille& r = b->XiRelationFamille()->GetArticle(relation, 2)->Contenu();
        lie |= r.NumeroElement == profs->ChercherParNomEtPrenom(u"Dupont", u"Marc") &&
               r.GenreFamilleElement == FAM_Professeur &&
               Libelle(b->XiSousFamille(), r.NumeroSousFamille, &TypeSousFamille::Nom) == u"Sciences";
    }
    EXPECT_TRUE(lie);

    TypeProfesseur durand{};
    ASSERT_TRUE(profs->TryLireArticle(profs->ChercherParNomEtPrenom(u"Durand", u"Eva"), durand));
    EXPECT_EQ(ToUtf8(Libelle(b->XiDiscipline(), durand.NumeroDiscipline, &TypeDiscipline::Nom)), "PHYS");
    EXPECT_EQ(ToUtf8(Libelle(b->XiDiscipline(), durand.NumeroDisciplineRecrut, &TypeDiscipline::Nom)), "L1500");
    EXPECT_EQ(durand.Support, Secondaire);
    // Its empty service quota cell leaves the quota it was created with, never zero.
    EXPECT_EQ(durand.QuotiteService.FValeur, b->ParametresRessources()->GetQuotiteProfesseurParDefaut().FValeur);
    EXPECT_NE(durand.QuotiteService.FValeur, 0.0);

    // Each write is a commit the other logged-in client receives; the base read again as after
    // a restart holds them.
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) >= vues + 20; }));
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    TypeProfesseur relu{};
    ASSERT_TRUE(relue->BaseXi->XiProfesseur()->TryLireArticle(
        relue->BaseXi->XiProfesseur()->ChercherParNomEtPrenom(u"Dupont", u"Marc"), relu));
    EXPECT_EQ(ToUtf8(relu.Diplome), "Master");
    EXPECT_EQ(relu.EchelonGrade, 7u);

    // Imported again with an unknown support word: only the support changes, to frozen; the
    // teacher found keeps its first name, and the report lists one modification.
    EXPECT_EQ(Importer<TImportProfesseur>(
                  "Durand;Eva;;;;;PHYS Physique;;;;;;;;;;L1500 Physique rec.;;;;;12;;;;;;;X;;\r\n", u"Professeurs",
                  colonnes),
              1);
    ASSERT_TRUE(profs->TryLireArticle(profs->ChercherParNomEtPrenom(u"Durand", u"Eva"), durand));
    EXPECT_EQ(durand.Support, Gele);
    std::unique_ptr<TRapportDetaille> stocke = RapportStocke(u"Professeurs");
    ASSERT_TRUE(stocke);
    EXPECT_EQ(stocke->GetNombrePourTypeLigne(tlrModification), 1);
    EXPECT_EQ(stocke->GetNombrePourTypeLigne(tlrCreation), 0);
}

TEST_F(ImportProfesseur, ChampsDeclaresSelonLesDroitsLignesSansIdentiteRefusees) {
    import_en_service_essai::TDroitsRetires retires;
    import_en_service_essai::DonnerTousLesDroits(false);
    // Without the right the administrative fields are not declared: a saved mapping naming
    // them maps nothing.
    auto import = TImportExport::Creer<TImportProfesseur>();
    for (TChampImport* champ : std::initializer_list<TChampImport*>{
             import->FGrade, import->FDiscRecrutCode, import->FSupport, import->FDiplome, import->FLogin, import->FMdp})
        EXPECT_EQ(champ, nullptr);
    for (const char16_t* nom : {u"GRADE", u"SUPPORT", u"DISCRECRUTCL", u"LOGIN"})
        EXPECT_EQ(import->ChercherChampParNom(nom), nullptr) << ToUtf8(nom);
    // The fields with their names, widths and obligations.
    const struct {
        const char16_t* Nom;
        int32_t LongueurMax;
        bool Obligatoire;
    } champs[] = {{u"NOM", 30, true},          {u"PRENOM", 16, true},   {u"CIVILITE", 20, false},
                  {u"NOMJEUNEFILLE", 30, false}, {u"DISCCODE", 8, true},  {u"DISCLIB", 15, false},
                  {u"LIEUNAI", -1, false},      {u"NINSEE", 15, false},  {u"STATUT", 50, false},
                  {u"ABREV", 5, false}};
    for (const auto& c : champs) {
        auto* champ = dynamic_cast<TChampImportString*>(import->ChercherChampParNom(c.Nom));
        ASSERT_TRUE(champ) << ToUtf8(c.Nom);
        EXPECT_EQ(champ->FLongueurMax, c.LongueurMax) << ToUtf8(c.Nom);
        EXPECT_EQ(champ->EstObligatoire(), c.Obligatoire) << ToUtf8(c.Nom);
    }
    EXPECT_EQ(ToUtf8(import->FDiscCode->PereComposite()->Nom()), "COMPDISC");

    auto importer = [&](const std::string& ATexte, bool AAvecPrenom = true) {
        return Importer<TImportProfesseur>(ATexte, u"Professeurs", [&](TImportProfesseur& I) {
            return std::vector<TChampImport*>{I.FNom, AAvecPrenom ? I.FPrenom : nullptr, I.FAbreviation};
        });
    };
    // A line without a name, or without a first name, is refused.
    EXPECT_EQ(importer("Dupont;Marc;DM\r\n;Zoé;ZZ\r\nMartin;;LM\r\n"), 1);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    EXPECT_NE(profs->ChercherParNomEtPrenom(u"Dupont", u"Marc"), 0u);
    EXPECT_EQ(profs->ChercherParNomEtPrenom(u"Martin", u""), 0u);
    EXPECT_NE(LigneDuRapport(*Rapport, 2).find(u"Le champ obligatoire \"Nom\" est vide"), String::npos);
    EXPECT_NE(LigneDuRapport(*Rapport, 3).find(u"Le champ obligatoire \"Prénom\" est vide"), String::npos);

    // The first name not mapped: the mapping lacks a mandatory field, no line is taken.
    const uint32_t avant = profs->NombreArticles();
    EXPECT_EQ(importer("Martin;Léo;LM\r\n", false), 0);
    EXPECT_EQ(profs->NombreArticles(), avant);
}

TEST_F(ImportProfesseur, IdentifiantsSelonLesDroitsJamaisEnClairDansLeRapport) {
    import_en_service_essai::TDroitsRetires retires;
    auto importer = [&](const std::string& ATexte) {
        return Importer<TImportProfesseur>(ATexte, u"Professeurs", [&](TImportProfesseur& I) {
            return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FLogin, I.FMdp};
        });
    };
    // Without the rights neither column exists, so neither is read.
    import_en_service_essai::DonnerTousLesDroits(false);
    EXPECT_EQ(importer("Dupont;Marc;dmarc;Zx9!kq77\r\n"), 1);
    const uint32_t dupont = B.Base()->XiProfesseur()->ChercherParNomEtPrenom(u"Dupont", u"Marc");
    ASSERT_NE(dupont, 0u);
    TypeProfesseur p{};
    B.Base()->XiProfesseur()->LireArticle(dupont, p);
    const TypeAuthentifiant avant = B.Authentifiant(p.NumeroAuthentifiant);
    EXPECT_FALSE(avant.Login.MemeValeurQue(StringView(u"dmarc")));

    // With them, both written through the teacher service; the stored report shows masks.
    import_en_service_essai::DonnerTousLesDroits(true);
    EXPECT_EQ(importer("Dupont;Marc;dmarc;Zx9!kq77\r\n"), 1);
    B.Base()->XiProfesseur()->LireArticle(dupont, p);
    const TypeAuthentifiant apres = B.Authentifiant(p.NumeroAuthentifiant);
    EXPECT_TRUE(apres.Login.MemeValeurQue(StringView(u"dmarc")));
    EXPECT_TRUE(apres.MotDePasse.MemeValeurQue(StringView(u"Zx9!kq77")));
    std::unique_ptr<TRapportDetaille> relu = RapportStocke(u"Professeurs");
    ASSERT_TRUE(relu);
    const std::string octets = relu->Octets();
    EXPECT_EQ(octets.find("dmarc"), std::string::npos);
    EXPECT_EQ(octets.find("Zx9!kq77"), std::string::npos);
    EXPECT_NE(octets.find("********"), std::string::npos);
    EXPECT_EQ(relu->GetNombrePourTypeLigne(tlrModification), 1);
}

TEST_F(ImportProfesseur, IdentifiantsNonDeclaresMasquesDansLeRapport) {
    import_en_service_essai::TDroitsRetires retires;
    // A saved mapping names the login and password columns; without the rights their fields are
    // not declared and the columns are ignored, with them they are read: the stored line shows
    // the masks either way.
    Correspondance = [](TImport& I, TCorrespondanceImport& C) {
        TProprietes proprietes;
        const char16_t* champs[] = {u"NOM", u"PRENOM", u"LOGIN", u"MDP"};
        for (int32_t i = 0; i < 4; ++i) proprietes.Affecter(IntToStr(i + 1), String(champs[i]));
        I.ChargerCorrespondance(&C, &proprietes);
    };
    const struct {
        bool Droits;
        String Valeurs; // the values read after the name and first name
    } cas[] = {
        {false, u""},
        {true, u"<Champ nom=\"LOGIN\" Valeur=\"********\"/><Champ nom=\"MDP\" Valeur=\"********\"/>"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Droits);
        import_en_service_essai::DonnerTousLesDroits(c.Droits);
        EXPECT_EQ(Importer<TImportProfesseur>("Dupont;Marc;dmarc;Zx9!kq77\r\n", u"Professeurs",
                                              [](TImportProfesseur&) { return std::vector<TChampImport*>{}; }),
                  1);
        const String ligne = LigneDuRapport(*Rapport, 1);
        EXPECT_TRUE(ligne.starts_with(u"<Ligne numero=\"1\" erreur=\"0\"><Texte>Dupont;Marc;********;********</Texte>"
                                      u"<Champ nom=\"NOM\" Valeur=\"Dupont\"/><Champ nom=\"PRENOM\" Valeur=\"Marc\"/>" +
                                      c.Valeurs + u"<"))
            << ToUtf8(ligne);
        const std::string octets = Rapport->Octets();
        EXPECT_EQ(octets.find("dmarc"), std::string::npos);
        EXPECT_EQ(octets.find("Zx9!kq77"), std::string::npos);
    }
}

// A teachers' file re-saved by a spreadsheet writes its dates DD/MM/YY: a birth or a career's
// date takes the century that puts it at or before the import's day (1975, 1969, 2005, never
// 2075); a date outside its plausible range is refused, its row and its value in the report,
// and the teacher is imported without it.
TEST_F(ImportProfesseur, UneAnneeADeuxChiffresNeDonnePasUneNaissanceFuture) {
    import_en_service_essai::TDroitsRetires retires;
    import_en_service_essai::DonnerTousLesDroits(true);
    // The import's day, fixed.
    struct THorlogeImport {
        THorlogeImport() {
            DefinirHorloge([]() -> TDateTime { return EncodeDate(2026, 3, 5) + 0.4; });
        }
        ~THorlogeImport() { DefinirHorloge(nullptr); }
    } horloge;
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    EXPECT_EQ(Importer<TImportProfesseur>("Durand;Anne;03/04/75;12/03/20;01/09/21\r\n"
                                          "Petit;Marc;28/02/69;;\r\n"
                                          "Roux;Lea;12/07/05;;\r\n"
                                          "Blanc;Paul;03/04/2075;15/03/2040;01/01/1900\r\n",
                                          u"Professeurs",
                                          [](TImportProfesseur& I) {
                                              return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDDN,
                                                                                I.FDateInspection,
                                                                                I.FDateEntreeEchelon};
                                          }),
              4);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    auto professeur = [&](const String& ANom, const String& APrenom) {
        TypeProfesseur p{};
        EXPECT_TRUE(profs->TryLireArticle(profs->ChercherParNomEtPrenom(ANom, APrenom), p)) << ToUtf8(ANom);
        return p;
    };
    const TypeProfesseur durand = professeur(u"Durand", u"Anne");
    EXPECT_EQ(durand.DateNaissance, EncodeDate(1975, 4, 3));
    EXPECT_EQ(durand.DateInspection, EncodeDate(2020, 3, 12));
    EXPECT_EQ(durand.DateEntreeEchelon, EncodeDate(2021, 9, 1));
    EXPECT_EQ(professeur(u"Petit", u"Marc").DateNaissance, EncodeDate(1969, 2, 28));
    EXPECT_EQ(professeur(u"Roux", u"Lea").DateNaissance, EncodeDate(2005, 7, 12));
    const TypeProfesseur blanc = professeur(u"Blanc", u"Paul");
    EXPECT_EQ(blanc.DateNaissance.Valeur, 0.0);
    EXPECT_EQ(blanc.DateInspection.Valeur, 0.0);
    EXPECT_EQ(blanc.DateEntreeEchelon.Valeur, 0.0);

    for (int32_t ligne = 1; ligne <= 3; ++ligne)
        EXPECT_NE(ToUtf8(LigneDuRapport(*Rapport, ligne)).find("erreur=\"0\""), std::string::npos) << ligne;
    const std::string refusee = ToUtf8(LigneDuRapport(*Rapport, 4));
    EXPECT_NE(refusee.find("<Ligne numero=\"4\" erreur=\"1\">"), std::string::npos) << refusee;
    EXPECT_NE(refusee.find("<Champ nom=\"DATENAIS\" Valeur=\"03/04/2075\">"), std::string::npos) << refusee;
    // The report's XML keeps the message's CR as a character reference, so that it reads back.
    EXPECT_NE(refusee.find("<Erreur>La valeur est hors bornes.&#13;\nElle doit être supérieure ou égale à 05/03/1906 et "
                           "inférieure ou égale à 05/03/2026.</Erreur>"),
              std::string::npos)
        << refusee;
    EXPECT_NE(refusee.find("<Champ nom=\"DATEINSP\" Valeur=\"15/03/2040\">"), std::string::npos) << refusee;
    EXPECT_NE(refusee.find("<Champ nom=\"DATEENTREEECHELON\" Valeur=\"01/01/1900\">"), std::string::npos) << refusee;
}

// A step typed "-1" is out of bounds, as the other bounded fields: the stored one stays, the
// report says why, and the auto-corrected run leaves it as well.
TEST_F(ImportProfesseur, UnEchelonNegatifEstHorsBornes) {
    import_en_service_essai::TDroitsRetires retires;
    import_en_service_essai::DonnerTousLesDroits(true);
    const auto colonnes = [](TImportProfesseur& I) { return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FEchelon}; };
    ASSERT_EQ(Importer<TImportProfesseur>("N'DIAYE;Aïssatou;7\r\n", u"Professeurs", colonnes), 1);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    const uint32_t numero = profs->ChercherParNomEtPrenom(u"N'DIAYE", u"Aïssatou");
    ASSERT_NE(numero, 0u);
    ASSERT_EQ(profs->GetArticleExistant(numero)->Contenu().EchelonGrade, 7u);
    for (const bool corrige : {false, true}) {
        SCOPED_TRACE(corrige);
        Correspondance = [corrige](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(corrige); };
        Importer<TImportProfesseur>("N'DIAYE;Aïssatou;-1\r\n", u"Professeurs", colonnes);
        EXPECT_EQ(profs->GetArticleExistant(numero)->Contenu().EchelonGrade, 7u);
        const std::string ligne = ToUtf8(LigneDuRapport(*Rapport, 1));
        EXPECT_NE(ligne.find("La valeur est hors bornes.&#13;\nElle doit être supérieure ou égale à 0"), std::string::npos)
            << ligne;
    }
}

// Next year's file on the same base: a teacher who married is named by her new name with her
// former one as maiden name, one whose name was mistyped by his national insurance number; each
// takes the line's name instead of being created a second time. A birth date that differs, or a
// number given with another first name and no birth date (mistyped), names another teacher, created.
TEST_F(ImportProfesseur, UnProfesseurQuiAChangeDeNomNEstPasCreeUneSecondeFois) {
    import_en_service_essai::TDroitsRetires retires;
    import_en_service_essai::DonnerTousLesDroits(true);
    const auto colonnes = [](TImportProfesseur& I) {
        return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FNomJeuneFille, I.FDDN, I.FINSEE};
    };
    ASSERT_EQ(Importer<TImportProfesseur>("MARTIN;Sophie;;12/03/1975;\r\n"
                                          "DURANT;Paul;;01/01/1980;180017500100112\r\n"
                                          "PETIT;Luc;;02/02/1970;\r\n"
                                          "N'DIAYE;Awa;;05/05/1985;\r\n",
                                          u"Professeurs", colonnes),
              4);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    const uint32_t sophie = profs->ChercherParNomEtPrenom(u"MARTIN", u"Sophie");
    const uint32_t paul = profs->ChercherParNomEtPrenom(u"DURANT", u"Paul");
    ASSERT_NE(sophie, 0u);
    ASSERT_NE(paul, 0u);
    const uint32_t awa = profs->ChercherParNomEtPrenom(u"N'DIAYE", u"Awa");
    ASSERT_NE(awa, 0u);
    const uint32_t avant = profs->NombreArticles();
    EXPECT_EQ(Importer<TImportProfesseur>("LEBRUN;Sophie;MARTIN;12/03/1975;\r\n"
                                          "DURAND;Paul;;;180017500100112\r\n"
                                          "GRAND;Luc;PETIT;03/03/1973;\r\n"
                                          "ROUX;Anne;;;180017500100112\r\n"
                                          "SARR;Awa;N\xE2\x80\x99" "DIAYE;05/05/1985;\r\n",
                                          u"Professeurs", colonnes),
              5);
    EXPECT_EQ(profs->NombreArticles(), avant + 2) << "only the other Luc and Anne are new";
    // A maiden name pasted with a typographic apostrophe is the name typed with a straight one.
    EXPECT_EQ(profs->ChercherParNomEtPrenom(u"SARR", u"Awa"), awa);
    EXPECT_NE(profs->ChercherParNomEtPrenom(u"ROUX", u"Anne"), 0u);
    EXPECT_EQ(profs->ChercherParNomEtPrenom(u"LEBRUN", u"Sophie"), sophie);
    EXPECT_EQ(profs->GetArticleExistant(sophie)->Contenu().NomJeuneFille, u"MARTIN");
    EXPECT_EQ(profs->ChercherParNomEtPrenom(u"DURAND", u"Paul"), paul);
    EXPECT_NE(profs->ChercherParNomEtPrenom(u"PETIT", u"Luc"), 0u);
    EXPECT_NE(profs->ChercherParNomEtPrenom(u"GRAND", u"Luc"), 0u);
    EXPECT_NE(ToUtf8(LigneDuRapport(*Rapport, 1)).find("<Champ nom=\"NOM\" modif=\"1\"/>"), std::string::npos)
        << ToUtf8(LigneDuRapport(*Rapport, 1));
}

// A spreadsheet that took the column for numbers: the national insurance number in scientific
// notation (its last digits lost), a birth date as its serial number (30125, 22/06/1982). Neither
// replaces what the base holds: each is refused, the report saying why.
TEST_F(ImportProfesseur, UnNombreDuTableurNeRemplacePasUnNumeroNiUneDate) {
    import_en_service_essai::TDroitsRetires retires;
    import_en_service_essai::DonnerTousLesDroits(true);
    const auto colonnes = [](TImportProfesseur& I) {
        return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FDDN, I.FINSEE};
    };
    ASSERT_EQ(
        Importer<TImportProfesseur>("DURANT;Paul;22/06/1982;180017500100112\r\n", u"Professeurs", colonnes),
        1);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    const uint32_t paul = profs->ChercherParNomEtPrenom(u"DURANT", u"Paul");
    ASSERT_NE(paul, 0u);
    Correspondance = [](TImport&, TCorrespondanceImport& C) { C.SetAutoCorrection(true); };
    EXPECT_EQ(Importer<TImportProfesseur>("DURANT;Paul;30125;1,80018E+14\r\nROUX;Anne;10126;2,80017E+14\r\n",
                                          u"Professeurs", colonnes),
              2);
    const TypeProfesseur lu = profs->GetArticleExistant(paul)->Contenu();
    EXPECT_EQ(lu.NumeroInsee, u"180017500100112");
    EXPECT_EQ(lu.DateNaissance, EncodeDate(1982, 6, 22));
    TypeProfesseur anne{};
    ASSERT_TRUE(profs->TryLireArticle(profs->ChercherParNomEtPrenom(u"ROUX", u"Anne"), anne));
    EXPECT_EQ(anne.NumeroInsee, u"");
    EXPECT_EQ(anne.DateNaissance.Valeur, 0.0);
    const std::string ligne = ToUtf8(LigneDuRapport(*Rapport, 1));
    EXPECT_NE(
        ligne.find("La valeur \"1,80018E+14\" est un nombre qu'un tableur a écrit en notation scientifique"),
        std::string::npos)
        << ligne;
    EXPECT_NE(ligne.find("Le format de date est incorrect."), std::string::npos) << ligne;

    // The number as a card prints it, its groups spaced (a no-break space among them): the
    // same number, never cut to its first fifteen characters.
    EXPECT_EQ(Importer<TImportProfesseur>("DURANT;Paul;;1 80 01 75 001\xC2\xA0""001 12\r\n", u"Professeurs", colonnes), 1);
    EXPECT_EQ(profs->GetArticleExistant(paul)->Contenu().NumeroInsee, u"180017500100112");
    EXPECT_EQ(ToUtf8(LigneDuRapport(*Rapport, 1)).find("trop longue"), std::string::npos) << ToUtf8(LigneDuRapport(*Rapport, 1));
}

// Next year's file gives a teacher's address as stored and a new phone: the report lists the
// phone as changed, not the address nor the postal code.
TEST_F(ImportProfesseur, LeRapportNeDitModifieesQueLesCoordonneesQuiOntChange) {
    auto colonnes = [](TImportProfesseur& I) {
        return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FCoordonnees->SousChamp(u"ADRESSE1"),
                                          I.FCoordonnees->SousChamp(u"CODEPOSTAL"),
                                          I.FCoordonnees->SousChamp(u"TEL")};
    };
    ASSERT_EQ(Importer<TImportProfesseur>("Dupont;Marc;3 rue Haute;01000;0298000000\r\n", u"Professeurs", colonnes),
              1);
    ASSERT_EQ(Importer<TImportProfesseur>("Dupont;Marc;3 rue Haute;01000;0298111111\r\n", u"Professeurs", colonnes),
              1);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    TypeProfesseur p{};
    ASSERT_TRUE(profs->TryLireArticle(profs->ChercherParNomEtPrenom(u"Dupont", u"Marc"), p));
    TypeCoordonnees coordonnees{};
    ASSERT_TRUE(B.Base()->XiCoordonnees()->TryLireArticle(p.NumeroCoordonnees, coordonnees));
    EXPECT_EQ(coordonnees.TelephoneFixe, u"0298111111");
    EXPECT_EQ(coordonnees.CodePostal, u"01000");
    const std::string ligne = ToUtf8(LigneDuRapport(*Rapport, 1));
    EXPECT_NE(ligne.find("<Champ nom=\"TEL\" modif=\"1\""), std::string::npos) << ligne;
    EXPECT_EQ(ligne.find("<Champ nom=\"ADRESSE1\" modif=\"1\""), std::string::npos) << ligne;
    EXPECT_EQ(ligne.find("<Champ nom=\"CODEPOSTAL\" modif=\"1\""), std::string::npos) << ligne;
}

// A name the file writes with the other apostrophe ("N’DIAYE" from a word processor, "D'Almeida"
// typed) names the teacher the base holds: he is updated, keeps the base's spelling, and no
// second teacher is made; the course and class imports find him alike.
TEST_F(ImportProfesseur, UnNomAvecLAutreApostropheEstLeProfesseurDeLaBase) {
    const auto colonnes = [](TImportProfesseur& I) { return std::vector<TChampImport*>{I.FNom, I.FPrenom, I.FAbreviation}; };
    ASSERT_EQ(Importer<TImportProfesseur>("N'DIAYE;Aïssatou;\r\nD\xE2\x80\x99""ALMEIDA;Jo\xC3\xABl;\r\n", u"Professeurs",
                                          colonnes),
              2);
    TXiProfesseur* profs = B.Base()->XiProfesseur();
    const uint32_t diaye = profs->ChercherParNomEtPrenom(u"N'DIAYE", u"Aïssatou");
    const uint32_t almeida = profs->ChercherParNomEtPrenom(u"D\u2019ALMEIDA", u"Joël");
    ASSERT_NE(diaye, 0u);
    ASSERT_NE(almeida, 0u);
    const uint32_t avant = profs->NombreArticles();
    EXPECT_EQ(Importer<TImportProfesseur>("N\xE2\x80\x99""DIAYE;Aïssatou;NDI\r\nD'ALMEIDA;Jo\xC3\xABl;DAL\r\n",
                                          u"Professeurs", colonnes),
              2);
    EXPECT_EQ(profs->NombreArticles(), avant);
    EXPECT_EQ(profs->GetArticleExistant(diaye)->Contenu().AbreviationNom, u"NDI");
    EXPECT_EQ(profs->GetArticleExistant(diaye)->Contenu().Nom, u"N'DIAYE");
    EXPECT_EQ(profs->GetArticleExistant(almeida)->Contenu().AbreviationNom, u"DAL");
    EXPECT_EQ(TUtilitaireImport::Instance().ChercherProfesseur(u"N\u2019DIAYE", u""), diaye);
}
