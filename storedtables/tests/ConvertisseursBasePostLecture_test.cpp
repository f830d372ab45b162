// The conversions of an older base as a whole, once all its tables are read.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/settings/Images.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "storedtables/conversion/ConvertisseursBasePostLecture.h"
#include "foundation/rtl/DateTime.h"
#include "queries/absences/RequetesAbsenceEleve.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesCourriersEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace stockees_essai;

// The converter that the catalogue registered under that name for the couple's base read.
IConvertisseurPostLecture* ConvertisseurEssai(TCoupleBrvEssai& ACouple, const char16_t* ANom) {
    TDictionnaireConvertisseurs* dictionnaire = ACouple.Net->DictionnaireConvertisseurs();
    return dictionnaire ? dynamic_cast<IConvertisseurPostLecture*>(dictionnaire->Get(ANom)) : nullptr;
}

// This product's bases before 16 lose their nameless civility, regime and discipline, the marks
// product's their nameless civility and level; later bases and the other product keep them.
TEST(ConvertisseursBasePostLecture, ObsoleteEmptyRowsGoByProductAndVersion) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Civilite, Regime, Discipline, Niveau; // deleted
    } cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, true, true, true, false},
        {PVQ_TLX, {16, 0, 0, 0}, false, false, false, false},
        {PVQ_VARENTA, {15, 0, 0, 0}, true, false, false, true},
        {PVQ_VARENTA, {16, 0, 0, 0}, false, false, false, false},
        {PVQ_BRIVEL, {15, 0, 0, 0}, false, false, false, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        // Each table's default row without its name.
        auto creer = [](auto& ATable, auto ALigne, auto AVider) {
            ATable.RemplirArticleDefaut(ALigne);
            AVider(ALigne);
            return ATable.CreerArticle(ALigne);
        };
        const uint32_t civilite = creer(*B.XiCivilite(), TypeCivilite{}, [](TypeCivilite& l) { l.Nom.clear(); });
        const uint32_t regime =
            creer(*B.XiRegimeEleve(), TypeRegimeEleve{}, [](TypeRegimeEleve& l) { l.LibelleLong.clear(); });
        const uint32_t discipline =
            creer(*B.XiDiscipline(), TypeDiscipline{}, [](TypeDiscipline& l) { l.Nom.clear(); });
        const uint32_t niveau = creer(*B.XiNiveau(), TypeNiveau{}, [](TypeNiveau& l) { l.Libelle.clear(); });
        IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"SuppressionArticlesVidesObsoletes");
        ASSERT_NE(convertisseur, nullptr);
        ComPtr<IResultat> resultat;
        convertisseur->TraiterPostLecture(resultat);
        EXPECT_EQ(resultat, nullptr);
        EXPECT_EQ(B.XiCivilite()->Existe(civilite), !k.Civilite);
        EXPECT_EQ(B.XiRegimeEleve()->Existe(regime), !k.Regime);
        EXPECT_EQ(B.XiDiscipline()->Existe(discipline), !k.Discipline);
        EXPECT_EQ(B.XiNiveau()->Existe(niveau), !k.Niveau);
    }
}

TDateTime GMaintenantEssai = 0;
TDateTime MaintenantEssai() {
    return GMaintenantEssai;
}

// In a base of an earlier version, once the year is over, an open absence is closed on the last
// place of the day before the year's last date; before that, its half-days on the report are
// counted again. Closed absences, and every absence of a base of this version, are left as they
// are.
TEST(ConvertisseursBasePostLecture, OpenAbsencesAreClosedOrRecounted) {
    struct HorlogeEssai {
        ~HorlogeEssai() { DefinirHorloge(nullptr); }
    } horloge;
    DefinirHorloge(&MaintenantEssai);
    for (const auto& [finie, courante] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}}) {
        SCOPED_TRACE(std::string(finie ? "after the year" : "during the year") + (courante ? ", this version" : ""));
        TCoupleBrvEssai c;
        TypeVersion programme;
        c.Net->GetVersionProgramme(programme);
        VersionEssai(c, PVQ_VARENTA, courante ? programme : TypeVersion{11, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const TDateTime derniere = EncodeDate(2026, 7, 3);
        B.Annee->SetPremiereEtDerniereDate(true, derniere, EncodeDate(2025, 9, 1));
        B.Libelle->ReinitialiserLibellesHoraire();
        GMaintenantEssai = finie ? double(derniere) + 1.5 : double(EncodeDate(2026, 3, 2)) + 0.5;
        const uint32_t eleve = liens_essai::EleveLiens(B, u"Absent");
        TRequetesPlaces& places = *B.RequetesPlaces();
        const uint32_t debut = uint32_t(places.PremierePlaceDuJour(EncodeDate(2026, 2, 2)));
        auto absence = [&](uint32_t ADebut, uint32_t AFin) {
            TypeAbsenceEleve a;
            B.XiAbsenceEleve()->RemplirArticleDefaut(a);
            a.NumeroEleve = eleve;
            a.PlaceDebut = ADebut;
            a.PlaceFin = AFin;
            a.DemiJourneesBulletin = -7;
            return B.XiAbsenceEleve()->CreerArticle(a);
        };
        const uint32_t ouverte = absence(debut, PlaceFinOuverte), fermee = absence(debut - 3, debut - 2);
        // A base of this version may have no converters at all: nothing to run then.
        IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"ConvertisseurGestionAbsenceEleveOuverte");
        ASSERT_TRUE(convertisseur || courante);
        ComPtr<IResultat> resultat;
        if (convertisseur) convertisseur->TraiterPostLecture(resultat);
        EXPECT_EQ(resultat, nullptr);
        const TypeAbsenceEleve lue = B.XiAbsenceEleve()->GetArticleExistant(ouverte)->Contenu();
        if (courante) {
            EXPECT_EQ(lue.PlaceFin, PlaceFinOuverte);
            EXPECT_EQ(lue.DemiJourneesBulletin, -7);
        } else if (finie) {
            const uint32_t derniereDuJour =
                uint32_t(places.PremierePlaceDuJour(double(derniere) - 1)) + B.Grille->PlacesParJour() - 1;
            EXPECT_EQ(lue.PlaceFin, derniereDuJour);
            EXPECT_EQ(lue.DemiJourneesBulletin, -7);
        } else {
            EXPECT_EQ(lue.PlaceFin, PlaceFinOuverte);
            EXPECT_EQ(lue.DemiJourneesBulletin, B.RequetesAbsenceEleve()->DecompteAbsence(ouverte));
            EXPECT_NE(lue.DemiJourneesBulletin, -7);
        }
        EXPECT_EQ(B.XiAbsenceEleve()->GetArticleExistant(fermee)->Contenu().DemiJourneesBulletin, -7);
    }
}

// Five sub-items of the computer certificate move to the competences of November 2010; a code
// or a competence that is missing is skipped without a word.
TEST(ConvertisseursBasePostLecture, CertificateSubItemsMoveToTheirNewCompetences) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {12, 0, 0, 10});
    TBaseXiBrvEssai& B = *c.BaseXi;
    using namespace competences_essai;
    const uint32_t element = Element(B, Pilier(B, u"B2I", 1), Palier(B, u"P3", 3), 1);
    const uint32_t ancienne = Competence(B, element, 1, u"B2I-ANCIEN");
    const uint32_t ic1 = Competence(B, element, 2, u"IC1"), ic12 = Competence(B, element, 3, u"IC12");
    const uint32_t c14 = SousItem(B, ancienne, u"a", u"C1.4", 1), c16 = SousItem(B, ancienne, u"b", u"C1.6", 2),
                   c42 = SousItem(B, ancienne, u"c", u"C4.2", 3), c99 = SousItem(B, ancienne, u"d", u"C9.9", 4);
    IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"SousItemB2ISelonConsignesNov2010");
    ASSERT_NE(convertisseur, nullptr);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(resultat, nullptr);
    auto competenceDe = [&](uint32_t ASousItem) {
        return B.XiSousItem()->GetArticleExistant(ASousItem)->Contenu().NumeroCompetence;
    };
    EXPECT_EQ(competenceDe(c14), ic1);
    EXPECT_EQ(competenceDe(c42), ic12);
    EXPECT_EQ(competenceDe(c16), ancienne); // "IC3" is missing
    EXPECT_EQ(competenceDe(c99), ancienne);
}

// The national exam of 2012: pupils of the exams with history of arts move to the exams without
// option, the exams' meta-subjects are the predefined ones again (a user's link gone, a deleted
// predefined one back), two meta-subjects take their new labels. A base whose configuration
// records the update keeps everything.
TEST(ConvertisseursBasePostLecture, NationalExamUpdateOf2012) {
    for (const bool faite : {false, true}) {
        SCOPED_TRACE(faite ? "already made" : "to make");
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {21, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        B.Configuration->SetMiseAJourBrevet(faite);
        TXiExamenScolaire& examens = *B.XiExamenScolaire();
        auto eleve = [&](const char16_t* ANom, TypeOrigineCreationExamenScolaire AExamen) {
            const uint32_t numero = liens_essai::EleveLiens(B, ANom);
            TypeEleve e = B.XiEleve()->GetArticleExistant(numero)->Contenu();
            e.NumeroExamenScolaire = examens.ExamenPredefini(AExamen);
            B.XiEleve()->ModifierArticle(numero, e);
            return numero;
        };
        const uint32_t lv2 = eleve(u"Lv", OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS);
        const uint32_t dpro = eleve(u"Dp", OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
        TXiRelationExamenScolaireMetaMatiere& liens = *B.XiRelationExamenScolaireMetaMatiere();
        const uint32_t predefinis = liens.NombreArticles();
        ASSERT_GT(predefinis, 1u);
        uint32_t premier = 0;
        for (uint32_t n : liens) {
            premier = n;
            break;
        }
        const TypeRelationExamenScolaireMetaMatiere supprime = liens.GetArticleExistant(premier)->Contenu();
        liens.Supprimer(premier);
        TypeMetaMatiere meta;
        B.XiMetaMatiere()->RemplirArticleDefaut(meta);
        meta.Libelle = u"ATELIER";
        TypeRelationExamenScolaireMetaMatiere ajout = supprime;
        ajout.NumeroMetaMatiere = B.XiMetaMatiere()->CreerArticle(meta);
        liens.CreerArticle(ajout);
        const uint32_t biologie = B.XiMetaMatiere()->ChercherParOrigine(OCMM_Pre_SciencesBiologiques);
        const uint32_t agricole = B.XiMetaMatiere()->ChercherParOrigine(OCMM_Pre_SectTechnAgricTert);
        ASSERT_NE(biologie, 0u);
        ASSERT_NE(agricole, 0u);
        TypeMetaMatiere ancien = B.XiMetaMatiere()->GetArticleExistant(biologie)->Contenu();
        ancien.Libelle = ancien.LibelleLong = u"SC. BIOLOGIQUES";
        B.XiMetaMatiere()->ModifierArticle(biologie, ancien);
        const TypeMetaMatiere agricoleAvant = B.XiMetaMatiere()->GetArticleExistant(agricole)->Contenu();

        IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"MiseAJourBrevet2012");
        ASSERT_NE(convertisseur, nullptr);
        ComPtr<IResultat> resultat;
        convertisseur->TraiterPostLecture(resultat);
        EXPECT_EQ(resultat, nullptr);

        auto examen = [&](uint32_t AEleve) { return B.XiEleve()->GetArticleExistant(AEleve)->Contenu().NumeroExamenScolaire; };
        auto aLeLien = [&](const TypeRelationExamenScolaireMetaMatiere& ALien) {
            for (uint32_t n : liens) {
                const TypeRelationExamenScolaireMetaMatiere l = liens.GetArticleExistant(n)->Contenu();
                if (l.NumeroExamenScolaire == ALien.NumeroExamenScolaire && l.NumeroMetaMatiere == ALien.NumeroMetaMatiere)
                    return true;
            }
            return false;
        };
        const TypeMetaMatiere bio = B.XiMetaMatiere()->GetArticleExistant(biologie)->Contenu();
        const TypeMetaMatiere agri = B.XiMetaMatiere()->GetArticleExistant(agricole)->Contenu();
        if (faite) {
            EXPECT_EQ(examen(lv2), examens.ExamenPredefini(OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS));
            EXPECT_FALSE(aLeLien(supprime));
            EXPECT_TRUE(aLeLien(ajout));
            EXPECT_EQ(bio.Libelle, u"SC. BIOLOGIQUES");
            continue;
        }
        EXPECT_EQ(examen(lv2), examens.ExamenPredefini(OCES_Pre_BrevetSCLV2_SANSOPTION));
        EXPECT_EQ(examen(dpro), examens.ExamenPredefini(OCES_Pre_BrevetSCDPRO_SANSOPTION));
        EXPECT_TRUE(aLeLien(supprime));
        EXPECT_FALSE(aLeLien(ajout));
        EXPECT_EQ(liens.NombreArticles(), predefinis);
        EXPECT_EQ(bio.Libelle, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES");
        EXPECT_EQ(bio.LibelleLong, u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES");
        EXPECT_EQ(agri.Libelle, agricoleAvant.Libelle);
        EXPECT_EQ(agri.LibelleLong, u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES");
    }
}

// A photo kept as "ELEVES\<ident>.jpg" (or "PERSONNELS\...") under the photos' folder becomes an
// external file of kind 10, with its size and MD5, named by the person; a person without file
// keeps none.
TEST(ConvertisseursBasePostLecture, LoosePhotosBecomeExternalFiles) {
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {21, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    courriers_essai::ConfigurerCourriersEssai(B, FromUtf8(dossier.Chemin), {{10u, u"Photos"}});
    const uint32_t avec = liens_essai::EleveLiens(B, u"Photo");
    const uint32_t sans = liens_essai::EleveLiens(B, u"Sans");
    const uint32_t personnel = conseils_essai::Personnel(B, u"Morel");
    auto ecrire = [&](const std::string& ADossier, uint32_t AIdent, const std::string& AContenu) {
        const std::filesystem::path d = std::filesystem::path(dossier.Chemin) / "Photos" / ADossier;
        std::filesystem::create_directories(d);
        std::ofstream(d / (std::to_string(AIdent) + ".jpg"), std::ios::binary) << AContenu;
    };
    ecrire("ELEVES", B.XiEleve()->IdentDeNumero(avec), "abc");
    ecrire("PERSONNELS", B.XiPersonnel()->IdentDeNumero(personnel), "");
    IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"CreerFichiersExternesPourPhotosAvant22_0_0");
    ASSERT_NE(convertisseur, nullptr);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(resultat, nullptr);

    auto fichier = [&](uint32_t ANumero) {
        TypeFichierExterne f{};
        EXPECT_TRUE(B.XiFichierExterne()->TryLireArticle(ANumero, f));
        return f;
    };
    const TypeFichierExterne photo = fichier(B.XiEleve()->GetArticleExistant(avec)->Contenu().NumeroFichierExternePhoto);
    EXPECT_EQ(photo.Genre, 10u);
    EXPECT_EQ(photo.CheminRelatif, u"ELEVES\\" + FromUtf8(std::to_string(B.XiEleve()->IdentDeNumero(avec))) + u".jpg");
    EXPECT_EQ(photo.Taille, 3);
    EXPECT_EQ(photo.Checksum, u"900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(B.XiEleve()->GetArticleExistant(sans)->Contenu().NumeroFichierExternePhoto, 0u);
    const TypeFichierExterne vide =
        fichier(B.XiPersonnel()->GetArticleExistant(personnel)->Contenu().NumeroFichierExternePhoto);
    EXPECT_EQ(vide.Taille, 0);
    EXPECT_EQ(vide.Checksum, u"D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(B.XiFichierExterne()->NombreArticles(), 2u);
}

// The identity block of the couple's base reads these bytes.
void LireIdentiteEssai(TCoupleBrvEssai& ACouple, const TBytes& AOctets) {
    TNetParametresBase* bloc = ACouple.Net->NetParametresBase()->Dictionnaire().GetParametre(u"PID");
    ASSERT_NE(bloc, nullptr);
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    bloc->Lire(&f);
}

// The two signatures of a base of 21.x become the signatures "Signature 1" and "Signature 2",
// each with its picture as a JPEG file; an empty picture gives a signature without one. A
// signature of that label already there takes the picture.
TEST(ConvertisseursBasePostLecture, SignaturesOfIdentitySettingsBecomeSignatures) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {21, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TBitmap signature;
    signature.Remplir(3, 2, 0x2040A0);
    {
        ComPtr<ITransactionBase> t;
        B.DebuterTransaction(false, t);
        TypeSignatureCP s;
        B.XiSignature()->RemplirArticleDefaut(s);
        s.Libelle = u"Signature 2";
        s.Logo = {1, 2, 3};
        B.XiSignature()->CreerArticle(s);
        t->Valider();
    }
    LireIdentiteEssai(c, net_essai::Octets().Chaine("PID").U32(uint32_t(signature.Octets().size())).Bloc(signature.Octets())
                             .U32(0) // the deputy's
                             .U32(0)); // the stamp
    IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"MigrationIdentiteAncienne");
    ASSERT_NE(convertisseur, nullptr);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);
    EXPECT_EQ(resultat, nullptr);

    TXiSignature& signatures = *B.XiSignature();
    EXPECT_EQ(signatures.NombreArticles(), 2u);
    TypeSignatureCP premiere, seconde;
    ASSERT_TRUE(signatures.TryLireArticle(signatures.SignatureDeLibelle(u"Signature 1"), premiere));
    ASSERT_TRUE(signatures.TryLireArticle(signatures.SignatureDeLibelle(u"Signature 2"), seconde));
    TJPEGImage attendue;
    attendue.Assign(signature);
    ASSERT_FALSE(attendue.Octets().empty());
    EXPECT_EQ(premiere.Logo, attendue.Octets());
    EXPECT_EQ(premiere.OrigineCreation, OCE_Utilisateur);
    EXPECT_TRUE(seconde.Logo.empty());
}

// The letterhead of a base before 20 becomes the base's principal letterhead, field for field;
// a base of the running version gathers nothing to migrate.
TEST(ConvertisseursBasePostLecture, OldLetterheadBecomesThePrincipalOne) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
    net_essai::Octets o;
    o.Chaine("PID").U8(1).U32(84).U32(60).U8(1).U8(0).U8(1).U8(0);
    for (const char* ligne : {"Lycée Pasteur", "2 rue Haute", "", "", "Tél."}) o.Chaine(ligne);
    o.U8(1).U8(1).U8(0).U8(0).U8(1).Chaine("Arial").Chaine("Times");
    for (uint16_t h : {9, 9, 8, 8, 8}) o.U16(h);
    for (uint16_t st : {1, 0, 0, 2, 0}) o.U16(st);
    for (int32_t couleur : {0, 255, 0, 0, 0xFF00}) o.I32(couleur);
    o.U32(1).U32(3).Texte("abc").U32(0);
    LireIdentiteEssai(c, o);
    IConvertisseurPostLecture* convertisseur = ConvertisseurEssai(c, u"MigrationIdentiteAncienne");
    ASSERT_NE(convertisseur, nullptr);
    ComPtr<IResultat> resultat;
    convertisseur->TraiterPostLecture(resultat);

    TXiEntete& entetes = *c.BaseXi->Entetes;
    const uint32_t principale = entetes.TrouverOuCreerEntetePrincipal(true);
    ASSERT_NE(principale, 0u);
    EXPECT_EQ(entetes.NombreArticles(), 1u);
    const TypeEnteteCP& e = entetes.GetArticleExistant(principale)->Contenu();
    EXPECT_EQ(e.OrigineCreation, OCE_Pre_Principal);
    EXPECT_EQ(e.Libelle, u"Principal");
    EXPECT_TRUE(e.AfficherLeLogo);
    EXPECT_EQ(e.TailleR, 84u);
    EXPECT_EQ(e.TailleB, 60u);
    EXPECT_TRUE(e.AfficherLeTexte && !e.Proportions && e.AffichageADroite && !e.AffichageCadre);
    EXPECT_EQ(e.Texte[0], u"Lycée Pasteur");
    EXPECT_EQ(e.Texte[4], u"Tél.");
    EXPECT_TRUE(e.AutorisationTexte[0] && e.AutorisationTexte[1] && !e.AutorisationTexte[2] && e.AutorisationTexte[4]);
    EXPECT_EQ(e.Police[1], u"Times");
    EXPECT_EQ(e.Height[4], 8);
    EXPECT_EQ(e.Style[3], 2);
    EXPECT_EQ(e.Couleur[4], 0xFF00);
    EXPECT_EQ(e.AlignementTexte, at_Centre);
    EXPECT_EQ(e.Logo, (std::vector<uint8_t>{'a', 'b', 'c'}));

    TCoupleBrvEssai courante;
    VersionEssai(courante, PVQ_BRIVEL, {22, 0, 1, 11});
    LireIdentiteEssai(courante, net_essai::Octets().Chaine("PID").U32(0));
    EXPECT_EQ(ConvertisseurEssai(courante, u"MigrationIdentiteAncienne"), nullptr);
}

} // namespace
