// The tables of this product's early bases converted as they are read: the school-life
// establishments of teachers, the teachers' career and address details, and the guardians of
// pupils.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/tables/NetTableBrv_LecturesTlxAnciennes.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

void RemplirV1(uint32_t* AMots, size_t N, uint32_t AGraine) {
    for (size_t i = 0; i < N; ++i) AMots[i] = uint32_t(0x01010101u * (i + AGraine));
}

TEST(NetTablesLecturesTlxAnciennes, RecordsHaveTheirExactBytes) {
    TypeNetEtablissementTLXAvantBrivel etab{};
    etab.Ident = 3;
    etab.Nom = u"Lycee";
    etab.RangEtablissement = 0x101;
    etab.Adresse = u"2 rue";
    etab.IdentGenreEtablissement = 9;
    etab.NumeroRNE = u"0290001A";
    etab.CP = u"29000";
    etab.Ville = u"Quimper";
    etab.Academie = u"Rennes";
    etab.Departement = u"Finistere";
    etab.TelSecretariat = u"01";
    etab.TelScolarite = u"02";
    etab.Fax = u"03";
    etab.DateFichiersGEP = 39000.25;
    etab.NumeroRNESTS = u"0290001B";
    etab.AnneeScolaireSTS = -2;
    etab.Statut = SE_Prive;
    etab.Sensible = true;
    etab.OrigineConstruction = OC_STSWEB;
    etab.CheminExportationVarenta = u"/x";
    Octets e;
    e.U32(3);
    ChaineCourte(e, 255, "Lycee");
    e.U32(0x101);
    ChaineCourte(e, 255, "2 rue");
    e.U32(9);
    ChaineCourte(e, 8, "0290001A");
    ChaineCourte(e, 5, "29000");
    ChaineCourte(e, 30, "Quimper");
    ChaineCourte(e, 30, "Rennes");
    ChaineCourte(e, 40, "Finistere");
    ChaineCourte(e, 20, "01");
    ChaineCourte(e, 20, "02");
    ChaineCourte(e, 20, "03");
    e.F64(39000.25);
    ChaineCourte(e, 8, "0290001B");
    e.I32(-2).U8(1).U8(1).U8(2);
    ChaineCourte(e, 255, "/x");
    EXPECT_EQ(OctetsEnregistrement(etab).size(), 1943u);
    EXPECT_EQ(OctetsEnregistrement(etab), TBytes(e));

    TypeNetEtablissementVSTLXAvant1600 vs{};
    vs.Ident = 4;
    vs.Nom = u"Lycée";
    Octets v;
    v.U32(4).U16(5).U16(u'L').U16(u'y').U16(u'c').U16(0xE9).U16(u'e').Zeros(2 * 95);
    EXPECT_EQ(OctetsEnregistrement(vs).size(), 206u);
    EXPECT_EQ(OctetsEnregistrement(vs), TBytes(v));

    TypeNetInfosProfesseurTLXAvant1600 infos{};
    infos.Ident = 1;
    infos.IdentProfesseur = 2;
    infos.NomJeuneFille = u"Roux";
    infos.Adresse1 = u"1 rue";
    infos.Adresse4 = u"BP 4";
    infos.CodePostal = u"29000";
    infos.IdentVille = 3;
    infos.IdentPays = 4;
    infos.NumeroTel1 = u"0102";
    infos.NumeroTel2 = u"0607";
    infos.IdentGrade = 5;
    infos.EchelonGrade = 6;
    infos.IdentModaliteAffectation = 7;
    infos.IdentModaliteService = 8;
    infos.IdentFonctionProf = 9;
    infos.IdentNatureSupport = 10;
    infos.IdentDisciplineRecrut = 11;
    infos.Support = Gele;
    infos.DateGrade = 40000;
    infos.DateAffectation = 40001.5;
    infos.DateInspection = 40002;
    RemplirV1(infos.Login, 17, 1);
    RemplirV1(infos.MotDePasseInternet, 7, 3);
    infos.MasquerMDPInternet = true;
    Octets i;
    i.U32(1).U32(2);
    ChaineCourte(i, 30, "Roux");
    ChaineCourte(i, 32, "1 rue");
    ChaineCourte(i, 32, "");
    ChaineCourte(i, 32, "");
    ChaineCourte(i, 32, "BP 4");
    ChaineCourte(i, 5, "29000");
    i.U32(3).U32(4);
    ChaineCourte(i, 20, "0102");
    ChaineCourte(i, 20, "0607");
    i.U32(5).U32(6).U32(7).U32(8).U32(9).U32(10).U32(11).U8(2).F64(40000).F64(40001.5).F64(40002);
    for (size_t k = 0; k < 17; ++k) i.U32(infos.Login[k]);
    for (size_t k = 0; k < 7; ++k) i.U32(infos.MotDePasseInternet[k]);
    i.U8(1);
    EXPECT_EQ(OctetsEnregistrement(infos).size(), 588u);
    EXPECT_EQ(OctetsEnregistrement(infos), TBytes(i));

    const TypeNetResponsablesEleveTLXAvant1600 ancien{1, 2, 3, 4, true, 5, 6, false, 7, true};
    const TBytes attendu16 = Octets().U32(1).U32(2).U32(3).U32(4).U8(1).U32(5).U32(6).U8(0).U32(7).U8(1);
    EXPECT_EQ(OctetsEnregistrement(ancien).size(), 31u);
    EXPECT_EQ(OctetsEnregistrement(ancien), attendu16);
    const TypeNetResponsablesEleveTLXAvantBrivel recent{1, 2, 3, 4, true, 5, 6, false, 7, true, false, true};
    EXPECT_EQ(OctetsEnregistrement(recent), TBytes(Octets().Bloc(attendu16).U8(0).U8(1)));
}

// Only this product's bases below 16 have these tables, but the guardians' links up to below 20.
TEST(NetTablesLecturesTlxAnciennes, FactoriesPickTheLayoutOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        std::string Classe;
    } cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, u"ETABLISSEMENTTLXAVANTBRIVEL", "TNetEtablissementTLXAvantBrivel"},
        {PVQ_TLX, {16, 0, 0, 0}, u"ETABLISSEMENTTLXAVANTBRIVEL", "-"},
        {PVQ_BRIVEL, {15, 0, 0, 0}, u"ETABLISSEMENTTLXAVANTBRIVEL", "-"},
        {PVQ_TLX, {15, 9, 0, 0}, u"ETABLISSEMENTVSTLXAVANTBRIVEL", "TNetEtablissementVSTLXAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, u"ETABLISSEMENTVSTLXAVANTBRIVEL", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"ETABLISSEMENTVSTLXAVANTBRIVEL", "-"},
        {PVQ_TLX, {15, 0, 0, 0}, u"INFOSPROFESSEUR", "TNetInfosProfesseurTLXAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, u"INFOSPROFESSEUR", "-"},
        {PVQ_TLX, {15, 0, 0, 0}, u"RESPONSABLESELEVE", "TNetResponsablesEleveTLXAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, u"RESPONSABLESELEVE", "TNetResponsablesEleveTLXAvantBrivel"},
        {PVQ_TLX, {19, 9, 0, 0}, u"RESPONSABLESELEVE", "TNetResponsablesEleveTLXAvantBrivel"},
        {PVQ_TLX, {20, 0, 0, 0}, u"RESPONSABLESELEVE", "-"},
        {PVQ_BRIVEL, {15, 0, 0, 0}, u"RESPONSABLESELEVE", "-"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe)
            << ToUtf8(k.Table) << " " << ToUtf8(k.Version.EnChaine(u"."));
}

// Each establishment of the base becomes an establishment with its address and a base
// establishment of the rank of the low byte, translated for the readers after it; once the
// whole base is read, the town of its label (made when missing) joins its address.
TEST(NetTablesLecturesTlxAnciennes, BaseEstablishmentsAreMadeThenLocated) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    auto record = [](uint32_t AIdent, const char16_t* ANom, uint32_t ARang, const char16_t* AVille, const char16_t* ARNE) {
        TypeNetEtablissementTLXAvantBrivel r{};
        r.Ident = AIdent;
        r.Nom = ANom;
        r.RangEtablissement = ARang;
        r.Adresse = u"2 rue de la Paix";
        r.NumeroRNE = ARNE;
        r.CP = u"29000";
        r.Ville = AVille;
        r.Departement = u"Finistère";
        r.TelSecretariat = u"0298";
        r.Fax = u"0299";
        r.DateFichiersGEP = 39000;
        r.NumeroRNESTS = u"0290001B";
        r.AnneeScolaireSTS = 2008;
        r.Statut = SE_Prive;
        r.Sensible = true;
        r.OrigineConstruction = OC_GEP;
        r.CheminExportationVarenta = u"C:\\export";
        return OctetsEnregistrement(r);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"ETABLISSEMENTTLXAVANTBRIVEL",
                                Section({record(5, u"Lycée Brizeux", 0x100, u"Quimper", u"0290001A"),
                                         record(6, u"Annexe", 0x201, u"", u"")},
                                        false))
                        .get()),
              u"nil");
    TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
    auto etablissementBase = [&](uint32_t AIdent) {
        const uint32_t numero = B.XiEtablissementBase()->NumeroDeIdent(
            dictionnaire->Translater(STranslationEtablissementTlxAvantBrivel, AIdent));
        if (numero == 0) throw Exception(u"Ident absent");
        return B.XiEtablissementBase()->GetArticleExistant(numero)->Contenu();
    };
    auto coordonnees = [&](const TypeEtablissementBase& AEb) {
        const TypeEtablissement e = B.XiEtablissement()->GetArticleExistant(AEb.NumeroEtablissement)->Contenu();
        return B.XiCoordonnees()->GetArticleExistant(e.NumeroCoordonnees)->Contenu();
    };
    const TypeEtablissementBase principal = etablissementBase(5), annexe = etablissementBase(6);
    EXPECT_EQ(principal.Rang, Et_Principal);
    EXPECT_EQ(annexe.Rang, Et_Secondaire);
    EXPECT_TRUE(principal.Sensible);
    EXPECT_EQ(principal.DateFichiersSconet, 39000);
    EXPECT_EQ(principal.NumeroRNESconet, u"0290001B");
    EXPECT_EQ(principal.AnneeScolaireSconet, 2008);
    EXPECT_EQ(principal.OrigineConstruction, OC_GEP);
    EXPECT_EQ(principal.CheminExportationVarenta, u"C:\\export");
    const TypeEtablissement e = B.XiEtablissement()->GetArticleExistant(principal.NumeroEtablissement)->Contenu();
    EXPECT_EQ(e.Nom, u"Lycée Brizeux");
    EXPECT_EQ(e.NumeroRNE, u"0290001A");
    EXPECT_EQ(e.Statut, SE_Prive);
    const TypeCoordonnees avant = coordonnees(principal);
    EXPECT_EQ(avant.Adresse1, u"2 rue de la Paix");
    EXPECT_EQ(avant.CodePostal, u"29000");
    EXPECT_EQ(avant.TelephoneFixe, u"0298");
    EXPECT_EQ(avant.AutreTelephone, u"0299");
    EXPECT_EQ(avant.NumeroVille, 0u);
    EXPECT_EQ(dictionnaire->Translater(STranslationEtablissementTlxAvantBrivel, 7), 0u);

    ComPtr<IResultat> apres;
    dictionnaire->TraiterPostLecture(apres);
    const TypeCoordonnees situee = coordonnees(principal);
    ASSERT_NE(situee.NumeroVille, 0u);
    EXPECT_EQ(B.XiVille()->GetArticleExistant(situee.NumeroVille)->Contenu().Libelle, u"Quimper");
    EXPECT_EQ(situee.NumeroDepartement, 0u); // the department text is not looked up
    EXPECT_EQ(situee.Adresse1, u"2 rue de la Paix");
    EXPECT_EQ(coordonnees(annexe).NumeroVille, 0u); // no label, no town
    EXPECT_EQ(coordonnees(annexe).Adresse1, u"2 rue de la Paix");
    EXPECT_EQ(B.GetTableDeClasse<TXiEtablissementTlxAvant1600>()->NombreArticles(), 0u);
}

// Each school-life establishment becomes an establishment of that use, its ident translated for
// the teachers read after it; nothing of the old table stays in the base.
TEST(NetTablesLecturesTlxAnciennes, SchoolLifeEstablishmentsAreMadeAndTranslated) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    TypeNetEtablissementVSTLXAvant1600 a{}, b{};
    a.Ident = 7;
    a.Nom = u"Collège Jean Moulin";
    b.Ident = 8;
    b.Nom = u"Lycée Brizeux";
    EXPECT_EQ(Arbre(LireSection(c, u"ETABLISSEMENTVSTLXAVANTBRIVEL",
                                Section({OctetsEnregistrement(a), OctetsEnregistrement(b)}, false))
                        .get()),
              u"nil");
    TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
    for (const auto& [ident, nom] : {std::pair{7u, a.Nom.EnChaine()}, std::pair{8u, b.Nom.EnChaine()}}) {
        const uint32_t numero =
            B.XiEtablissement()->NumeroDeIdent(dictionnaire->Translater(STranslationEtablissementVSAvantBrivel, ident));
        ASSERT_NE(numero, 0u);
        const TypeEtablissement e = B.XiEtablissement()->GetArticleExistant(numero)->Contenu();
        EXPECT_EQ(e.Nom, nom);
        EXPECT_EQ(e.NumeroRNE, u"");
        EXPECT_EQ(e.Utilisation, TypeUtilisationsEtablissement{UE_VSprof});
    }
    EXPECT_EQ(dictionnaire->Translater(STranslationEtablissementVSAvantBrivel, 9), 0u);
    EXPECT_EQ(B.GetTableDeClasse<TXiEtablissementVSTlxAvant1600>()->NombreArticles(), 0u);
}

// The guardians of a pupil: the pupil's flag, one link per guardian given with its rank, kinship
// and summons, the pupil-information flag from the record (from 16) or from the default link.
TEST(NetTablesLecturesTlxAnciennes, GuardiansOfPupilsBecomeLinks) {
    for (const TypeVersion& version : {TypeVersion{15, 0, 0, 0}, TypeVersion{19, 0, 0, 0}}) {
        SCOPED_TRACE(ToUtf8(version.EnChaine(u".")));
        const bool avant16 = version < TypeVersion{16};
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        const uint32_t eleve = liens_essai::EleveLiens(B, u"Leroy");
        const uint32_t seul = liens_essai::EleveLiens(B, u"Morel");
        const uint32_t pere = conseils_essai::Responsable(B, u"Leroy Paul");
        const uint32_t mere = conseils_essai::Responsable(B, u"Leroy Anne");
        TypeLienParente lien;
        B.XiLienParente()->RemplirArticleDefaut(lien);
        lien.LibelleLong = u"Mère";
        const uint32_t lienMere = B.XiLienParente()->CreerArticle(lien);
        auto id = [](TXiClientServeur_* T, uint32_t N) { return T->IdentDeNumero(N); };
        TypeRelationEleveResponsable defaut;
        B.XiRelationEleveResponsable()->RemplirArticleDefaut(defaut);

        auto record = [&](uint32_t AIdent, uint32_t AEleve, uint32_t AResp1, uint32_t AResp2) {
            TypeNetResponsablesEleveTLXAvantBrivel r{AIdent, 0,      AResp1, 0,    true, AResp2,
                                                     id(B.XiLienParente(), lienMere), false,  AEleve, true,
                                                     false,  !defaut.DestinataireInfosEleve};
            if (!avant16) return OctetsEnregistrement(r);
            return OctetsEnregistrement(TypeNetResponsablesEleveTLXAvant1600{
                r.Ident, 0, r.IdentResponsable1, r.IdentLienParente1, r.Responsable1Convoque, r.IdentResponsable2,
                r.IdentLienParente2, r.Responsable2Convoque, r.IdentEleve, r.RencontresSeparees});
        };
        const String rapport = Arbre(LireSection(c, u"RESPONSABLESELEVE",
                                                 Section({record(1, id(B.XiEleve(), eleve), id(B.XiResponsable(), pere),
                                                                 id(B.XiResponsable(), mere)),
                                                          record(2, id(B.XiEleve(), seul), 0, id(B.XiResponsable(), mere)),
                                                          record(3, 999, id(B.XiResponsable(), pere), 0)},
                                                         TNetXiCommunProduits::AvecCanaris(PVQ_TLX, version)))
                                         .get());
        EXPECT_NE(rapport.find(u"999"), String::npos) << ToUtf8(rapport); // the unknown pupil, no link

        TXiRelationEleveResponsable& R = *B.XiRelationEleveResponsable();
        EXPECT_TRUE(B.XiEleve()->GetArticleExistant(eleve)->Contenu().RencontresSepareesDesResponsables);
        const TypeRelationEleveResponsable p = R.GetArticleExistant(R.ChercherRelation(eleve, pere))->Contenu();
        EXPECT_EQ(p.ResponsableLegal, 1u);
        EXPECT_EQ(p.NumeroLienParente, 0u);
        EXPECT_TRUE(p.DestinataireInfosRencontre);
        EXPECT_EQ(p.DestinataireInfosEleve, avant16 ? defaut.DestinataireInfosEleve : false);
        EXPECT_EQ(p.DestinataireBulletin, defaut.DestinataireBulletin);
        const TypeRelationEleveResponsable m = R.GetArticleExistant(R.ChercherRelation(eleve, mere))->Contenu();
        EXPECT_EQ(m.ResponsableLegal, 2u);
        EXPECT_EQ(m.NumeroLienParente, lienMere);
        EXPECT_FALSE(m.DestinataireInfosRencontre);
        EXPECT_EQ(m.DestinataireInfosEleve, avant16 ? defaut.DestinataireInfosEleve : !defaut.DestinataireInfosEleve);
        const std::vector<uint32_t> liensSeul = R.NumerosRelationsDeLEleve(seul);
        ASSERT_EQ(liensSeul.size(), 1u);
        EXPECT_EQ(R.GetArticleExistant(liensSeul[0])->Contenu().ResponsableLegal, 2u);
        EXPECT_EQ(R.NumerosRelationsDuResponsable(pere).size(), 1u);
        EXPECT_EQ(B.GetTableDeClasse<TXiResponsablesEleveTlxAvantBrivel>()->NombreArticles(), 0u);
    }
}

// A teacher's details: career fields, the address replacing the teacher's when the record has
// one, the own login kept unless another person holds it (then computed; the old password kept
// either way); a reserved teacher is left alone, an unknown one reported.
TEST(NetTablesLecturesTlxAnciennes, TeacherDetailsAreWrittenIntoTheTeachers) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    B.XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t reserve = B.XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(reserve, 0u);
    const uint32_t martin = liens_essai::ProfesseurLiens(B, u"Martin");
    const uint32_t petit = liens_essai::ProfesseurLiens(B, u"Petit");
    TypeDiscipline maths{0, u"MATHS", 0, u"Mathématiques"}, vide{0, u"", 0, u""};
    const uint32_t disciplineMaths = B.XiDiscipline()->CreerArticle(maths);
    const uint32_t disciplineVide = B.XiDiscipline()->CreerArticle(vide);
    TypeGrade grade;
    B.XiGrade()->RemplirArticleDefaut(grade);
    grade.Libelle = u"Certifié";
    const uint32_t certifie = B.XiGrade()->CreerArticle(grade);

    // Martin's own login is the one both records carry.
    uint32_t loginV1[17], motDePasseV1[7];
    RemplirV1(loginV1, 17, 2);
    RemplirV1(motDePasseV1, 7, 5);
    TypeProfesseur m = B.XiProfesseur()->GetArticleExistant(martin)->Contenu();
    TypeAuthentifiant loginMartin = B.XiAuthentifiant()->GetArticleExistant(m.NumeroAuthentifiant)->Contenu();
    loginMartin.Login = TypeLoginChiffre(loginV1);
    B.XiAuthentifiant()->ModifierArticle(m.NumeroAuthentifiant, loginMartin);

    auto id = [](TXiClientServeur_* T, uint32_t N) { return T->IdentDeNumero(N); };
    auto record = [&](uint32_t AIdent, uint32_t AProfesseur, uint32_t ADiscipline) {
        TypeNetInfosProfesseurTLXAvant1600 r{};
        r.Ident = AIdent;
        r.IdentProfesseur = AProfesseur;
        r.NomJeuneFille = u"Roux";
        r.IdentGrade = id(B.XiGrade(), certifie);
        r.EchelonGrade = 7;
        r.IdentDisciplineRecrut = ADiscipline;
        r.Support = 9; // beyond the kinds
        r.DateGrade = 40000;
        std::copy(std::begin(loginV1), std::end(loginV1), std::begin(r.Login));
        std::copy(std::begin(motDePasseV1), std::end(motDePasseV1), std::begin(r.MotDePasseInternet));
        r.MasquerMDPInternet = true;
        return r;
    };
    TypeNetInfosProfesseurTLXAvant1600 rm = record(1, id(B.XiProfesseur(), martin), id(B.XiDiscipline(), disciplineMaths));
    rm.Adresse1 = u"3 quai";
    rm.NumeroTel2 = u"0607";
    rm.Support = Secondaire;
    const TypeNetInfosProfesseurTLXAvant1600 rp = record(2, id(B.XiProfesseur(), petit), id(B.XiDiscipline(), disciplineVide));
    const TypeNetInfosProfesseurTLXAvant1600 rr = record(3, id(B.XiProfesseur(), reserve), id(B.XiDiscipline(), disciplineMaths));
    const TypeNetInfosProfesseurTLXAvant1600 inconnu = record(4, 777, id(B.XiDiscipline(), disciplineMaths));
    const TypeProfesseur reserveAvant = B.XiProfesseur()->GetArticleExistant(reserve)->Contenu();
    const String rapport = Arbre(LireSection(c, u"INFOSPROFESSEUR",
                                             Section({OctetsEnregistrement(rm), OctetsEnregistrement(rp),
                                                      OctetsEnregistrement(rr), OctetsEnregistrement(inconnu)},
                                                     false))
                                     .get());
    EXPECT_NE(rapport.find(u"777"), String::npos) << ToUtf8(rapport);

    m = B.XiProfesseur()->GetArticleExistant(martin)->Contenu();
    EXPECT_EQ(m.NomJeuneFille, u"Roux");
    EXPECT_EQ(m.NumeroGrade, certifie);
    EXPECT_EQ(m.EchelonGrade, 7u);
    EXPECT_EQ(m.Support, Secondaire);
    EXPECT_EQ(m.DateGrade, 40000);
    EXPECT_EQ(m.NumeroDisciplineRecrut, disciplineMaths);
    ASSERT_NE(m.NumeroCoordonnees, 0u);
    const TypeCoordonnees adresse = B.XiCoordonnees()->GetArticleExistant(m.NumeroCoordonnees)->Contenu();
    EXPECT_EQ(adresse.Adresse1, u"3 quai");
    EXPECT_EQ(adresse.TelephonePortable.Numero, u"0607");
    const TypeAuthentifiant lm = B.XiAuthentifiant()->GetArticleExistant(m.NumeroAuthentifiant)->Contenu();
    EXPECT_EQ(lm.Login.EnChaine(), TypeLoginChiffre(loginV1).EnChaine());
    EXPECT_EQ(lm.MotDePasse.EnChaine(), TypeMotDePasseChiffre(motDePasseV1).EnChaine());
    EXPECT_TRUE(lm.MasquerMDP);

    const TypeProfesseur p = B.XiProfesseur()->GetArticleExistant(petit)->Contenu();
    EXPECT_EQ(p.NomJeuneFille, u"Roux");
    EXPECT_EQ(p.NumeroDisciplineRecrut, 0u); // the discipline without name
    EXPECT_EQ(p.Support, Principal);
    EXPECT_EQ(p.NumeroCoordonnees, 0u);      // no address in the record
    const TypeAuthentifiant lp = B.XiAuthentifiant()->GetArticleExistant(p.NumeroAuthentifiant)->Contenu();
    EXPECT_NE(lp.Login.EnChaine(), TypeLoginChiffre(loginV1).EnChaine());
    EXPECT_TRUE(lp.Login.EnChaine().starts_with(u"PETIT")) << ToUtf8(lp.Login.EnChaine());
    EXPECT_EQ(lp.MotDePasse.EnChaine(), TypeMotDePasseChiffre(motDePasseV1).EnChaine());

    EXPECT_EQ(B.XiProfesseur()->GetArticleExistant(reserve)->Contenu().NomJeuneFille, reserveAvant.NomJeuneFille);
    EXPECT_EQ(B.GetTableDeClasse<TXiInfosProfesseurTlxAvant1600>()->NombreArticles(), 0u);
}

// A record cut short, a count beyond the section or negative and a short string's length beyond
// its capacity: the read fails or reports, nothing read past the section.
TEST(NetTablesLecturesTlxAnciennes, BrokenRecordsFailTheRead) {
    TypeNetEtablissementVSTLXAvant1600 vs{};
    vs.Ident = 1;
    vs.Nom = u"Lycée";
    TypeNetInfosProfesseurTLXAvant1600 infos{};
    infos.Ident = 1;
    infos.NomJeuneFille = u"Roux";
    TypeNetEtablissementTLXAvantBrivel etab{};
    etab.Ident = 1;
    etab.Nom = u"Lycée";
    const stockes_essai::TypeLecteurAncienEssai lecteurs[] = {
        {"base establishments", u"ETABLISSEMENTTLXAVANTBRIVEL", {15, 0, 0, 0}, OctetsEnregistrement(etab), 4},
        {"school-life establishments", u"ETABLISSEMENTVSTLXAVANTBRIVEL", {15, 0, 0, 0}, OctetsEnregistrement(vs), 4},
        {"teacher details", u"INFOSPROFESSEUR", {15, 0, 0, 0}, OctetsEnregistrement(infos), 8},
        {"guardians before 16", u"RESPONSABLESELEVE", {15, 0, 0, 0},
         OctetsEnregistrement(TypeNetResponsablesEleveTLXAvant1600{}), 0},
        {"guardians before 20", u"RESPONSABLESELEVE", {19, 0, 0, 0},
         OctetsEnregistrement(TypeNetResponsablesEleveTLXAvantBrivel{}), 0},
    };
    stockes_essai::VerifierLecteursAnciensCassesEssai(PVQ_TLX, lecteurs);
}

} // namespace
