// The stored teachers with their logins and access profiles: layouts chosen by product and
// version, the older logins and profiles read back, broken sections, and the reserved teachers
// and predefined profiles every base holds.

#include "data/persistence/ExceptionNet.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "storedtables/tables/NetTableBrv_Authentifiant.h"
#include "storedtables/tables/NetTableBrv_AutorisationProfesseur.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "storedtables/tables/NetTableBrv_ProfesseurAncien.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/common/ConversionDroitsProf.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

// Rights of this product: the defaults are the profile number, a conversion prefixes the
// version's first number.
class TConversionDroitsProfesseursEssai : public TObjetInterfacable, public virtual IConversionDroitProfDeTlx {
    TLX_CLASS(TConversionDroitsProfesseursEssai, TObjetInterfacable)
    TLX_INTERFACES(IConversionDroitProfDeTlx)
public:
    TConversionDroitsProfesseursEssai() : TObjetInterfacable(true) {}
    void DroitsParDefautProf(int32_t AProfil, TBytes& ADroits) override { ADroits = {uint8_t(0xD0 + AProfil)}; }
    void ConvertirDroitsProf(const TypeVersion& AVersion, const TBytes& ADroits, TBytes& AResultat) override {
        AResultat = {uint8_t(AVersion.Numeros.empty() ? 0 : AVersion.Numeros[0])};
        AResultat.insert(AResultat.end(), ADroits.begin(), ADroits.end());
    }
};

} // namespace

TLX_CLASS_IMPL(TConversionDroitsProfesseursEssai)

namespace {

class NetTablesProfesseurs : public ::testing::Test {
protected:
    void SetUp() override {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IConversionDroitProfDeTlx::IID,
            static_cast<IConversionDroitProfDeTlx*>(new TConversionDroitsProfesseursEssai));
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeTlx::IID); }
};

TXiAutorisationProfesseur& ProfilsEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiAutorisationProfesseur();
}
TXiAuthentifiant& LoginsEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiAuthentifiant();
}
TXiProfesseur& ProfesseursEssai(TCoupleBrvEssai& C) {
    return *C.BaseXi->XiProfesseur();
}

template <class T, class X>
T LuParIdent(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

TEST_F(NetTablesProfesseurs, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const TClassInfo* Login; // nil: not stored
        const TClassInfo* Profil;
        const TClassInfo* Professeur;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 9, 0, 0}, nullptr, nullptr, &TNetProfesseurTlxAvant1600::ClassInfo},
        {PVQ_TLX, {16, 0, 1, 7}, &TNetAuthentifiantAvant22::ClassInfo,
         &TNetAutorisationProfesseurTlxAvant16_0_2::ClassInfo, &TNetProfesseurBRVAvant20_0_0::ClassInfo},
        {PVQ_TLX, {16, 0, 2, 0}, &TNetAuthentifiantAvant22::ClassInfo,
         &TNetAutorisationProfesseurTlxAvant16_0_2_4::ClassInfo, &TNetProfesseurBRVAvant20_0_0::ClassInfo},
        {PVQ_TLX, {16, 0, 2, 4}, &TNetAuthentifiantAvant22::ClassInfo,
         &TNetAutorisationProfesseurTlxAvant20_0_0::ClassInfo, &TNetProfesseurBRVAvant20_0_0::ClassInfo},
        {PVQ_VARENTA, {11, 0, 0, 0}, nullptr, &TNetAutorisationProfesseurVRTAvant12_0_0::ClassInfo,
         &TNetProfesseurVRTAvant12_0_0::ClassInfo},
        {PVQ_VARENTA, {12, 0, 0, 0}, &TNetAuthentifiantAvant22::ClassInfo,
         &TNetAutorisationProfesseurVRTAvant20_0_0::ClassInfo, &TNetProfesseurBRVAvant20_0_0::ClassInfo},
        {PVQ_BRIVEL, {19, 9, 0, 0}, nullptr, nullptr, nullptr},
        {PVQ_BRIVEL, {20, 5, 0, 0}, &TNetAuthentifiantAvant22::ClassInfo,
         &TNetAutorisationProfesseurAvant21_0_0::ClassInfo, &TNetProfesseurAvant21::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, &TNetAuthentifiantAvant22::ClassInfo,
         &TNetAutorisationProfesseurBRVAvant22_0_0::ClassInfo, &TNetProfesseurAvant22::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 0, 5}, &TNetAuthentifiant::ClassInfo,
         &TNetAutorisationProfesseurBRVAvant22_0_1_1::ClassInfo, &TNetProfesseur::ClassInfo},
        {PVQ_BRIVEL, {22, 0, 1, 1}, &TNetAuthentifiant::ClassInfo, &TNetAutorisationProfesseur::ClassInfo,
         &TNetProfesseur::ClassInfo},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c; // a net table already declared is kept when its parent class is asked
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* login = c.Net->GetNetTableParNom(u"AUTHENTIFIANT");
        TNetXi* profil = c.Net->GetNetTableParNom(u"AUTORISATIONPROFESSEUR");
        TNetXi* professeur = c.Net->GetNetTableParNom(u"PROFESSEUR");
        EXPECT_EQ(login ? login->ClassType() : nullptr, k.Login);
        EXPECT_EQ(profil ? profil->ClassType() : nullptr, k.Profil);
        EXPECT_EQ(professeur ? professeur->ClassType() : nullptr, k.Professeur);
    }
}

// An older login: its blocks re-enciphered, compared without case (and, from the marks
// product, without accents), with an all-zero digest.
TEST_F(NetTablesProfesseurs, OlderLoginsAreReEnciphered) {
    for (TypeProduitVeltrane produit : {PVQ_TLX, PVQ_VARENTA}) {
        SCOPED_TRACE(std::to_string(produit));
        TCoupleBrvEssai c;
        VersionEssai(c, produit, {21, 0, 0, 0});
        TypeLoginChiffreV1 login;
        TypeMotDePasseChiffreV1 motDePasse;
        for (size_t i = 0; i < 17; ++i) login[i] = uint32_t(0x01010101u * (i + 1));
        for (size_t i = 0; i < 7; ++i) motDePasse[i] = uint32_t(0x02020202u * (i + 3));
        Octets o;
        o.U32(12).U8(GAut_ENT).U8(GConnex_Eleves);
        for (uint32_t mot : login) o.U32(mot);
        for (uint32_t mot : motDePasse) o.U32(mot);
        o.U8(1).U8(TMMDP_Utilisateur).F64(45000.5);
        EXPECT_EQ(Arbre(LireSection(c, u"AUTHENTIFIANT", Section({o}, true)).get()), u"nil");
        const TypeAuthentifiant lu = LuParIdent<TypeAuthentifiant>(LoginsEssai(c), 12);
        const uint32_t mode = produit == PVQ_VARENTA ? 3 : 1;
        EXPECT_EQ(lu.GenreAuthentifiant, GAut_ENT);
        EXPECT_EQ(lu.GenreConnexion, GConnex_Eleves);
        EXPECT_EQ(lu.Login.FModeComparaison, mode);
        EXPECT_EQ(lu.MotDePasse.FModeComparaison, mode);
        EXPECT_EQ(lu.Login.EnChaine(), TypeLoginChiffre(login).EnChaine());
        EXPECT_EQ(lu.MotDePasse.EnChaine(), TypeMotDePasseChiffre(motDePasse).EnChaine());
        EXPECT_EQ(lu.MD5MotDePasse, TypeEmpreinteMD5{});
        EXPECT_TRUE(lu.MasquerMDP);
        EXPECT_EQ(lu.GenreModifMDP, TMMDP_Utilisateur);
        EXPECT_EQ(double(lu.DateModifMDP), 45000.5);
    }
}

// The teacher-mode record of a layout before 20 of this product: 96 bytes, SaisieNotes first.
Octets& ModeTlxAvant20(Octets& O, bool ASaisieNotes) {
    O.U8(ASaisieNotes);
    return O.Zeros(sizeof(TypeNetAutorisationModeEnseignantTlxAvant20) - 1);
}

// Older profiles: rights converted, this product's rights brought from the version of their
// encoding or replaced by the profile's defaults, automatic disconnection where the layout had
// none, the published tabs dropped.
TEST_F(NetTablesProfesseurs, OlderProfilesAreConverted) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        TypeOrigineCreationAutorisationProfesseur Origine;
        TBytes AutTlx;
        bool DeconnexionAuto;
        uint32_t Delai;
    };
    Octets tlx1601;
    tlx1601.U32(5).U32(2).Chaine("Profs");
    tlx1601.U8(1).Zeros(14);
    ModeTlxAvant20(tlx1601, true);
    ModeTlxAvant20(tlx1601, false);
    tlx1601.I32(2).U8(0xAA).U8(0xBB);
    Octets tlx1620 = tlx1601;
    tlx1620.U8(0).U32(600);
    Octets vrt19;
    vrt19.U32(5).U32(2).Chaine("Profs").U8(1).Zeros(sizeof(TypeAutorisationKelvora) - 1);
    vrt19.U8(1).Zeros(sizeof(TypeNetAutorisationModeEnseignantVRTAvant20) - 1);
    vrt19.Zeros(sizeof(TypeNetAutorisationModeEnseignantVRTAvant20));
    vrt19.I32(0);
    Octets vrt11;
    vrt11.U32(5);
    ChaineCourte(vrt11, 30, "PROFIL 2");
    vrt11.U8(1).Zeros(sizeof(TypeNetAutorisationKelvoraVRTAvant12) - 1);
    vrt11.U8(1).Zeros(sizeof(TypeNetAutorisationModeEnseignantVRTAvant12) - 1);
    vrt11.Zeros(sizeof(TypeNetAutorisationModeEnseignantVRTAvant12));
    const Cas cas[] = {
        {"this product, 16.0.1", PVQ_TLX, {16, 0, 1, 5}, tlx1601, OCAPr_Pre_Profil2, {16, 0xAA, 0xBB}, true, 1800},
        {"this product, 16.0.2.0", PVQ_TLX, {16, 0, 2, 0}, tlx1620, OCAPr_Pre_Profil2, {16, 0xAA, 0xBB}, false, 600},
        {"this product, 19", PVQ_TLX, {19, 0, 0, 0}, tlx1620, OCAPr_Pre_Profil2, {20, 0xAA, 0xBB}, false, 600},
        {"marks, 19, no rights", PVQ_VARENTA, {19, 0, 0, 0}, vrt19, OCAPr_Pre_Profil2, {0xD2}, true, 1800},
        {"marks, 11, by name", PVQ_VARENTA, {11, 0, 0, 0}, vrt11, OCAPr_Pre_Profil2, {0xD2}, true, 1800},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        const bool canaris = TNetXiCommunProduits::AvecCanaris(k.Produit, k.Version);
        EXPECT_EQ(Arbre(LireSection(c, u"AUTORISATIONPROFESSEUR", Section({k.Article}, canaris)).get()), u"nil");
        const TypeAutorisationProfesseur lu = LuParIdent<TypeAutorisationProfesseur>(ProfilsEssai(c), 5);
        EXPECT_EQ(lu.OrigineCreation, k.Origine);
        EXPECT_EQ(lu.AutTlx, k.AutTlx);
        EXPECT_EQ(lu.DeconnexionAuto, k.DeconnexionAuto);
        EXPECT_EQ(lu.DelaiDeconnexion, k.Delai);
        EXPECT_TRUE(lu.AutKelvora.SaisieNotes);
        EXPECT_TRUE(lu.AutModeEnseignant.SaisieNotes);
        EXPECT_FALSE(lu.AutInternet.SaisieNotes);
        EXPECT_TRUE(lu.AutModeEnseignant.AccesIdentifiantConnexion);
        EXPECT_TRUE(lu.AutInternet.AccesVacances);
        EXPECT_TRUE(lu.AutModeEnseignant.AccesExportICAL);
        EXPECT_TRUE(lu.OngletsPublies.Empty());
    }
}

// A base of 22.0.0.5 holds today's layout, its rights of this product encoded as in 22.0.1.1.
TEST_F(NetTablesProfesseurs, ProfilesOf22_0_0_5ConvertTheirRightsOnly) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 5});
    TypeAutorisationProfesseur profil;
    ProfilsEssai(c).RemplirArticleDefaut(profil);
    Octets o;
    o.U32(8).U32(7).Chaine("Remplaçants");
    o.Bloc(TBytes(sizeof(TypeAutorisationKelvora), 1));
    o.Bloc(TBytes(sizeof(TypeAutorisationModeEnseignant), 0));
    o.Bloc(TBytes(sizeof(TypeAutorisationModeEnseignant), 0));
    o.I32(1).U8(0x33).U8(1).U32(900).Zeros(sizeof(TypeGenresOngletInternet));
    EXPECT_EQ(Arbre(LireSection(c, u"AUTORISATIONPROFESSEUR", Section({o}, true)).get()), u"nil");
    const TypeAutorisationProfesseur lu = LuParIdent<TypeAutorisationProfesseur>(ProfilsEssai(c), 8);
    EXPECT_EQ(lu.AutTlx, (TBytes{22, 0x33}));
    EXPECT_EQ(lu.OrigineCreation, OCAPr_Utilisateur); // 7 is no predefined profile
    EXPECT_EQ(lu.DelaiDeconnexion, 900u);
    EXPECT_FALSE(lu.AutModeEnseignant.AccesVacances);
}

// Records cut short, counts beyond the articles, lengths beyond the bytes: the read fails
// without reading or allocating past the section.
TEST_F(NetTablesProfesseurs, BrokenSectionsFailTheRead) {
    Octets login21;
    login21.U32(1).U8(0).U8(0).Zeros(68 + 28).U8(0).U8(0).F64(0);
    const TBytes login21Coupe(login21.B.begin(), login21.B.end() - 3);
    Octets profilGeant;
    profilGeant.U32(8).U32(0).Chaine("P");
    profilGeant.Bloc(TBytes(sizeof(TypeAutorisationKelvora) + 2 * sizeof(TypeAutorisationModeEnseignant), 0));
    profilGeant.I32(0x7FFFFFF0).U8(1);
    Octets professeurNom;
    professeurNom.U32(4).I32(0x7FFFFFF0).Texte("Dupont");
    struct Cas {
        const char* Nom;
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"older login cut short", u"AUTHENTIFIANT", PVQ_BRIVEL, {21, 0, 0, 0}, Section({login21Coupe}, true)},
        {"logins beyond the articles", u"AUTHENTIFIANT", PVQ_BRIVEL, {21, 0, 0, 0}, Section({login21}, true, 999999)},
        {"rights beyond the bytes", u"AUTORISATIONPROFESSEUR", PVQ_BRIVEL, {22, 0, 1, 1}, Section({profilGeant}, true)},
        {"profiles beyond the articles", u"AUTORISATIONPROFESSEUR", PVQ_VARENTA, {11, 0, 0, 0},
         Section({}, true, 0x7FFFFFFF)},
        {"teacher name beyond the bytes", u"PROFESSEUR", PVQ_BRIVEL, {22, 0, 1, 1}, Section({professeurNom}, true)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// A new base keeps its two reserved teachers and both predefined profiles through a save and
// a read; reading makes no second constraint set or login, and a base only looked at makes
// nothing.
TEST_F(NetTablesProfesseurs, ANewBaseKeepsItsReservedTeachers) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("professeurs.tlx");
    uint32_t contraintes = 0, logins = 0, professeurs = 0;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        ASSERT_NE(ProfilsEssai(a).ChercherParOrigine(OCAPr_Pre_Profil1), 0u);
        ASSERT_NE(ProfilsEssai(a).ChercherParOrigine(OCAPr_Pre_Profil2), 0u);
        ASSERT_NE(ProfesseursEssai(a).NumeroProfesseurReserve(), 0u);
        ASSERT_NE(ProfesseursEssai(a).NumeroProfesseurNonDesigne(), 0u);
        professeurs = ProfesseursEssai(a).NombreArticles();
        contraintes = a.BaseXi->XiContraintesProfesseur()->NombreArticles();
        logins = LoginsEssai(a).NombreArticles();
        EXPECT_EQ(professeurs, 2u);
        EXPECT_EQ(logins, 6u + 2 * 5); // and the two of each example staff member
        const TypeProfesseur vide =
            ProfesseursEssai(a).GetArticleExistant(ProfesseursEssai(a).NumeroProfesseurReserve())->Contenu();
        EXPECT_EQ(vide.NumeroAutorisation, ProfilsEssai(a).NumeroProfil1());
        // Each reserved login got a password of its own.
        const TypeAuthentifiant l1 = LoginsEssai(a).GetArticleExistant(vide.NumeroAuthentifiant)->Contenu();
        const TypeAuthentifiant l2 = LoginsEssai(a).GetArticleExistant(vide.NumeroAuthentifiantENT)->Contenu();
        EXPECT_GE(l1.MotDePasse.EnChaine().size(), 16u);
        EXPECT_NE(l1.MotDePasse.EnChaine(), l2.MotDePasse.EnChaine());
        a.Enregistrer();
    }
    for (int fois = 0; fois < 2; ++fois) {
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
        EXPECT_EQ(ProfesseursEssai(b).NombreArticles(), professeurs);
        EXPECT_EQ(b.BaseXi->XiContraintesProfesseur()->NombreArticles(), contraintes);
        EXPECT_EQ(LoginsEssai(b).NombreArticles(), logins);
        EXPECT_EQ(ProfilsEssai(b).NombreArticles(), 2u);
        EXPECT_NE(ProfesseursEssai(b).NumeroProfesseurReserve(), 0u);
        EXPECT_NE(ProfesseursEssai(b).NumeroProfesseurNonDesigne(), 0u);
        b.Enregistrer();
    }
    TCoupleBrvEssai c;
    c.Lire(nom);
    ProfesseursEssai(c).Vider();
    ProfilsEssai(c).Vider();
    c.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(ProfesseursEssai(c).NombreArticles(), 0u);
    EXPECT_EQ(ProfilsEssai(c).NombreArticles(), 0u);
}

// A teacher, its profile and logins are written and read back by ident, the logins still
// enciphered as they were.
TEST_F(NetTablesProfesseurs, TeachersProfilesAndLoginsRoundTrip) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("aller-retour.tlx");
    TypeProfesseur ecrit;
    TypeAutorisationProfesseur profilEcrit;
    TypeAuthentifiant loginEcrit;
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        TypeAutorisationProfesseur profil;
        ProfilsEssai(a).RemplirArticleDefaut(profil);
        profil.Libelle = u"Stagiaires";
        profil.AutTlx = {1, 2, 3};
        profil.DelaiDeconnexion = 120;
        profil.OngletsPublies.Include(Onglet_Agenda);
        profil.AutInternet.AutAbsence.NbSemainesAvant = 3;
        const uint32_t numeroProfil = ProfilsEssai(a).CreerArticle(profil);
        TXiProfesseur& profs = ProfesseursEssai(a);
        TypeProfesseur professeur;
        profs.RemplirArticleDefaut(professeur);
        professeur.Nom = u"Martin";
        professeur.Prenom = u"Léa";
        professeur.NumeroAutorisation = numeroProfil;
        TypeContraintesProfesseur contrainte;
        a.BaseXi->XiContraintesProfesseur()->InitialiserArticle(&contrainte);
        professeur.NumeroContraintes = a.BaseXi->XiContraintesProfesseur()->CreerArticle(contrainte);
        for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                    std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                    std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
            TypeAuthentifiant login = LoginsEssai(a).InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
            login.Login.DeChaine(u"lmartin");
            login.MotDePasse.DeChaine(u"s3cret!");
            professeur.*champ = LoginsEssai(a).CreerArticle(login);
        }
        const uint32_t numero = profs.CreerArticle(professeur);
        ecrit = profs.GetArticleExistant(numero)->Contenu();
        profilEcrit = ProfilsEssai(a).GetArticleExistant(numeroProfil)->Contenu();
        loginEcrit = LoginsEssai(a).GetArticleExistant(ecrit.NumeroAuthentifiantENT)->Contenu();
        a.Enregistrer();
    }
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    const TypeProfesseur lu = LuParIdent<TypeProfesseur>(ProfesseursEssai(b), ecrit.Ident);
    EXPECT_EQ(lu.Nom, u"Martin");
    EXPECT_EQ(lu.Prenom, u"Léa");
    const TypeAutorisationProfesseur profil =
        ProfilsEssai(b).GetArticleExistant(lu.NumeroAutorisation)->Contenu();
    EXPECT_EQ(profil.Ident, profilEcrit.Ident);
    EXPECT_EQ(profil.Libelle, u"Stagiaires");
    EXPECT_EQ(profil.AutTlx, (TBytes{1, 2, 3}));
    EXPECT_EQ(profil.DelaiDeconnexion, 120u);
    EXPECT_TRUE(profil.OngletsPublies.Contains(Onglet_Agenda));
    // The rights record is packed: compare a copy, not a reference to an unaligned field.
    EXPECT_EQ(uint32_t{profil.AutInternet.AutAbsence.NbSemainesAvant}, 3u);
    EXPECT_EQ(std::memcmp(&profil.AutModeEnseignant, &profilEcrit.AutModeEnseignant,
                          sizeof(TypeAutorisationModeEnseignant)),
              0);
    const TypeAuthentifiant login = LoginsEssai(b).GetArticleExistant(lu.NumeroAuthentifiantENT)->Contenu();
    EXPECT_EQ(login.Ident, loginEcrit.Ident);
    EXPECT_EQ(login.GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(login.Login.FValeurChiffree, loginEcrit.Login.FValeurChiffree);
    EXPECT_EQ(login.MotDePasse.FValeurChiffree, loginEcrit.MotDePasse.FValeurChiffree);
    EXPECT_TRUE(login.MotDePasse.MemeValeurQue(u"s3cret!"));
    EXPECT_NE(lu.NumeroContraintes, 0u);
}

} // namespace
