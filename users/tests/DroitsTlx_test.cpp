#include "users/ConvertisseursDroits.h"
#include "users/DroitDeTlx.h"
#include "users/DroitsFonctionnelsTlx.h"

#include "foundation/objects/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using TDroits = TypeDroitsGroupeUtilisateurs;

TypeDroitsFonctionnelsTlx DroitsTlxComplets() {
    TypeDroitsFonctionnelsTlx d;
    d.FDFElementaires = EnsembleDroits("0..255");
    d.FDFTransversaux = EnsembleDroits("0..255");
    d.FNbSemainesAvant = d.FNbSemainesApres = d.FNbSemainesAvantModif = d.FNbSemainesApresModif = 7;
    return d;
}

TypeDroitsFonctionnelsTlx DefautsDroitsDe(TypeGenreAutorisation ANiveau) {
    TypeDroitsFonctionnelsTlx d;
    d.RemplirParDefaut(ANiveau);
    return d;
}

TypeDroitsFonctionnelsTlx LireDroitsTlx(TypeGenreAutorisation ANiveau, const TBytes& AOctets) {
    TypeDroitsFonctionnelsTlx d;
    d.DepuisFormatMemoire(ANiveau, AOctets);
    return d;
}

} // namespace

TEST(DroitsFonctionnelsTlx, EnsembleDeDroitsParPlages) {
    const TDroits s = EnsembleDroits(" 1..3, 7 ,250..255");
    EXPECT_EQ(s.Count(), 10);
    EXPECT_TRUE(s.Contains(1) && s.Contains(3) && s.Contains(7) && s.Contains(255));
    EXPECT_FALSE(s.Contains(0) || s.Contains(4) || s.Contains(249));
}

// The level's defaults, and its masks applied to a record holding every right, read at the
// edges of the ranges of the Part's tables.
TEST(DroitsFonctionnelsTlx, DefautsEtMasquesParNiveau) {
    struct Cas {
        TypeGenreAutorisation Niveau;
        char Genre; // 'E' elementary, 'T' transversal
        int Droit;
        bool ParDefaut;
        bool Masque;
    };
    const Cas cas[] = {
        {GA_Admin, 'E', 106, true, true},      {GA_Admin, 'E', 107, false, false},
        {GA_Admin, 'E', 109, false, false},    {GA_Admin, 'E', 110, true, true},
        {GA_Admin, 'E', 142, true, true},      {GA_Admin, 'E', 143, false, false},
        {GA_Admin, 'E', 151, false, false},    {GA_Admin, 'E', 152, true, true},
        {GA_Admin, 'T', 118, true, true},      {GA_Admin, 'T', 119, false, false},
        {GA_Admin, 'T', 126, true, true},      {GA_Admin, 'T', 171, false, false},
        {GA_Admin, 'T', 176, true, true},      {GA_Admin, 'T', 187, true, true},
        {GA_Modif, 'E', 99, true, true},       {GA_Modif, 'E', 100, false, true},
        {GA_Modif, 'E', 111, false, true},     {GA_Modif, 'E', 114, false, true},
        {GA_Modif, 'T', 67, true, true},       {GA_Modif, 'T', 68, false, true},
        {GA_Modif, 'T', 126, false, false},    {GA_Modif, 'T', 128, false, false},
        {GA_Modif, 'T', 134, false, true},     {GA_Modif, 'T', 176, false, true},
        {GA_ModifRestreinte, 'T', 126, false, false}, {GA_ModifRestreinte, 'E', 110, true, true},
        {GA_Consult, 'E', 3, false, false},    {GA_Consult, 'E', 6, true, true},
        {GA_Consult, 'E', 139, true, true},    {GA_Consult, 'E', 140, false, false},
        {GA_Consult, 'T', 94, false, true},    {GA_Consult, 'T', 132, false, true},
        {GA_Consult, 'T', 185, false, false},  {GA_Consult, 'T', 187, false, false},
        {GA_Consult, 'T', 188, true, true},    {GA_Consult, 'E', 255, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Niveau) << c.Genre << c.Droit);
        const TypeDroitsFonctionnelsTlx defauts = DefautsDroitsDe(c.Niveau);
        TypeDroitsFonctionnelsTlx filtre = DroitsTlxComplets();
        filtre.Filtrer(c.Niveau);
        auto tient = [&](const TypeDroitsFonctionnelsTlx& d) {
            return (c.Genre == 'E' ? d.FDFElementaires : d.FDFTransversaux).Contains(uint8_t(c.Droit));
        };
        EXPECT_EQ(tient(defauts), c.ParDefaut);
        EXPECT_EQ(tient(filtre), c.Masque);
        // The limits are the filter's to keep; a level's defaults already lie within its masks.
        EXPECT_EQ(filtre.FNbSemainesAvant, 7u);
        TypeDroitsFonctionnelsTlx refiltre = defauts;
        refiltre.Filtrer(c.Niveau);
        EXPECT_TRUE(refiltre.EstEgalA(defauts));
        const uint32_t avant = c.Niveau == GA_Consult ? 0 : 52, apres = c.Niveau == GA_Consult ? 1 : 52;
        EXPECT_EQ(std::tie(defauts.FNbSemainesAvant, defauts.FNbSemainesApres, defauts.FNbSemainesAvantModif,
                           defauts.FNbSemainesApresModif),
                  std::tie(avant, apres, avant, apres));
    }
    // Whatever the record held, the rights from 152 and 188 on stay.
    TypeDroitsFonctionnelsTlx vide;
    vide.Filtrer(GA_Consult);
    EXPECT_EQ(vide.FDFElementaires, EnsembleDroits("152..255"));
    EXPECT_EQ(vide.FDFTransversaux, EnsembleDroits("188..255"));
}

TEST(DroitsFonctionnelsTlx, FormeMemoireOctetParOctet) {
    TypeDroitsFonctionnelsTlx d;
    d.FDFElementaires = EnsembleDroits("1, 9");
    d.FDFTransversaux = EnsembleDroits("2");
    d.FNbSemainesAvant = 0x01020304;
    d.FNbSemainesApres = 5;
    d.FNbSemainesAvantModif = 6;
    d.FNbSemainesApresModif = 0x0A0B0C0D;
    TBytes octets;
    d.VersFormatMemoire(GA_Admin, octets);
    ASSERT_EQ(octets.size(), 80u);
    TBytes attendu(80, 0);
    attendu[0] = 0x02;  // E1
    attendu[1] = 0x02;  // E9
    attendu[32] = 0x04; // T2
    for (int i = 19; i < 32; ++i) attendu[i] = 0xFF;      // E152..255
    attendu[32 + 23] = 0xF0;                              // T188..191
    for (int i = 32 + 24; i < 64; ++i) attendu[i] = 0xFF; // T192..255
    const uint8_t fin[16] = {4, 3, 2, 1, 5, 0, 0, 0, 6, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A};
    std::copy(std::begin(fin), std::end(fin), attendu.begin() + 64);
    EXPECT_EQ(octets, attendu);
    // Writing filtered the record itself.
    EXPECT_TRUE(d.FDFElementaires.Contains(200));

    // The older 72-byte form gives the modification limits the consultation ones.
    TBytes ancien(octets.begin(), octets.begin() + 72);
    const TypeDroitsFonctionnelsTlx lu = LireDroitsTlx(GA_Admin, ancien);
    EXPECT_EQ(lu.FNbSemainesAvantModif, 0x01020304u);
    EXPECT_EQ(lu.FNbSemainesApresModif, 5u);
    EXPECT_EQ(lu.FDFElementaires, d.FDFElementaires);
    EXPECT_TRUE(LireDroitsTlx(GA_Admin, octets).EstEgalA(d));

    // Another length grants nothing below 152/188.
    for (size_t taille : {size_t(0), size_t(79), size_t(81)}) {
        TypeDroitsFonctionnelsTlx r = DroitsTlxComplets();
        EXPECT_FALSE(r.DepuisFormatMemoire(GA_Admin, TBytes(taille, 0xFF)));
        EXPECT_EQ(r.FDFElementaires, EnsembleDroits("152..255"));
        EXPECT_EQ(r.FNbSemainesAvant, 0u);
    }
}

TEST(DroitsFonctionnelsTlx, Adaptations) {
    TypeDroitsFonctionnelsTlx d = DefautsDroitsDe(GA_Modif);
    d.AdapteSPR();
    EXPECT_TRUE(d.FDFElementaires.Contains(108) && d.FDFTransversaux.Contains(160));
    d.AdapteAPrefsConfondus();
    EXPECT_FALSE(d.FDFTransversaux.Contains(146));
    d.AdapteAEnModeExclusif();
    EXPECT_FALSE(d.FDFTransversaux.Contains(55) || d.FDFTransversaux.Contains(148));
    EXPECT_TRUE(d.FDFTransversaux.Contains(62));

    // Every feature with both limits 52 changes nothing.
    TypeDroitsFonctionnelsTlx c = DroitsTlxComplets();
    const TypeDroitsFonctionnelsTlx avant = c;
    TypeFonctionnalitesConsultTlx f;
    InitialiserFonctionnalitesConsultCompletes(f);
    c.AdapteAFonctionnalitesConsult(f);
    EXPECT_TRUE(c.EstEgalA(avant));

    // Limits other than 52 replace T94 by the base's limits; the modification ones stay.
    f.FNbSemainesAvant = 2;
    f.FNbSemainesApres = 3;
    c.AdapteAFonctionnalitesConsult(f);
    EXPECT_FALSE(c.FDFTransversaux.Contains(94));
    EXPECT_EQ(std::tie(c.FNbSemainesAvant, c.FNbSemainesApres, c.FNbSemainesAvantModif),
              std::tie(f.FNbSemainesAvant, f.FNbSemainesApres, avant.FNbSemainesAvantModif));

    // Without absences: the absence rights go, with the consultation limits.
    TypeDroitsFonctionnelsTlx a = DroitsTlxComplets();
    f = {};
    f.FAbsences = false;
    f.FServices = false;
    a.AdapteAFonctionnalitesConsult(f);
    EXPECT_EQ(a.FDFTransversaux * EnsembleDroits("82..116, 166..167, 170, 177..179, 182..187"), TDroits{});
    EXPECT_EQ(a.FDFElementaires * EnsembleDroits("22, 52, 116..127"), TDroits{});
    EXPECT_TRUE(a.FDFTransversaux.Contains(81) && a.FDFTransversaux.Contains(180));
    EXPECT_EQ(a.FNbSemainesAvant + a.FNbSemainesApres, 0u);
    EXPECT_EQ(a.FNbSemainesAvantModif, 7u);
}

// The rights object --------------------------------------------------------------------------------

namespace {

// A school base with one room group (room 5 in group 50), a course 7 taught by teachers 3 and
// 4, a substitution course 8 with a deletion precision for teacher 9, and precisions listed by
// the test.
class TBaseDroitsEssai : public TObjetInterfacable, public virtual IBaseDroitsTlx {
    TLX_CLASS(TBaseDroitsEssai, TObjetInterfacable)
    TLX_INTERFACES(IBaseDroitsTlx)
public:
    TBaseDroitsEssai() : TObjetInterfacable(true) {}
    void RessourcesDuCours(uint32_t ACours, std::vector<uint32_t>& ARessources) override {
        ARessources.clear();
        if (ACours == 7) ARessources = {3, 4};
    }
    bool EstCoursDeRemplacement(uint32_t ACours) override { return ACours == 8; }
    uint32_t CoursNormalDuSubstitut(uint32_t) override { return 0; }
    void PrecisionsDuCours(uint32_t ACours, std::vector<TypePrecisionDroitTlx>& APrecisions) override {
        APrecisions.clear();
        if (ACours == 8) APrecisions.push_back({GPD_SuppressionCours, GPDP_Professeur, 9});
    }
    bool ExistePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                         TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour) override {
        return Precisions.count({AGenre, AGenreSur, ANumeroSur, AGenrePour, ANumeroPour}) != 0;
    }
    bool PossedePrecision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour,
                          uint32_t ANumeroPour) override {
        for (const auto& p : Precisions)
            if (std::get<0>(p) == AGenre && std::get<3>(p) == AGenrePour && std::get<4>(p) == ANumeroPour) return true;
        return false;
    }
    uint32_t GroupeDeLaSalle(uint32_t ASalle) override { return ASalle == 5 ? 50 : 0; }

    std::set<std::tuple<int, int, uint32_t, int, uint32_t>> Precisions;
};

TypeLoginChiffre LoginDe(const String& ATexte) {
    TypeLoginChiffre l;
    l.DeChaine(ATexte);
    return l;
}

} // namespace

TLX_CLASS_IMPL(TBaseDroitsEssai)

TEST(DroitDeTlx, AvantToutLogin) {
    ComPtr<IDroitDeTlx> d(new TDroitDeTlx);
    EXPECT_TRUE(d->PeutConsulter(0));
    EXPECT_TRUE(d->PeutConsulter(6));
    for (uint8_t code = 1; code < 95; ++code) EXPECT_EQ(d->PeutConsulter(code), code == 6) << int(code);
    EXPECT_FALSE(d->PeutCreer(0) || d->PeutModifier(0) || d->PeutSupprimer(0) || d->PeutEditer(0));
    EXPECT_TRUE(d->EstEnConsultation());
    EXPECT_TRUE(d->Option(0));
    EXPECT_FALSE(d->Option(25));
}

TEST(DroitDeTlx, CodesEtOptions) {
    TDroitDeTlx* objet = new TDroitDeTlx;
    ComPtr<IDroitDeTlx> d(objet);
    d->Initialiser(AutoriseModif, DroitsTlxComplets(), LoginDe(u"spr"), nullptr, 0, {}, 12, 13);
    EXPECT_TRUE(d->EstSPR());
    EXPECT_FALSE(d->EstEnConsultation());
    EXPECT_FALSE(d->PeutConsulter(1) || d->PeutCreer(1) || d->PeutEditer(1));
    for (int code = 95; code < 256; ++code) EXPECT_FALSE(d->PeutConsulter(uint8_t(code)) || d->PeutModifier(uint8_t(code)));
    for (int option = 104; option < 256; ++option) EXPECT_FALSE(d->Option(uint8_t(option)));
    EXPECT_FALSE(d->Option(1));
    EXPECT_TRUE(d->Option(0) && d->Option(25) && d->Option(103));
    // Option 65 is refused to a teacher.
    EXPECT_TRUE(d->Option(65));

    // One right per code: the codes' rights are read from the right columns.
    struct Cas {
        uint8_t Code;
        char Genre;
        uint8_t Droit;
        int Question; // 0 consult, 1 create, 2 modify, 3 delete
    };
    const Cas cas[] = {{2, 'E', 1, 0}, {4, 'E', 2, 0}, {9, 'E', 85, 2}, {21, 'T', 34, 3}, {35, 'T', 6, 0},
                       {48, 'E', 112, 1}, {64, 'E', 142, 3}, {87, 'T', 87, 2}, {93, 'T', 147, 1}, {94, 'T', 182, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Code));
        TypeDroitsFonctionnelsTlx droits = DroitsTlxComplets();
        (c.Genre == 'E' ? droits.FDFElementaires : droits.FDFTransversaux).Exclude(c.Droit);
        if (c.Code == 35) droits.FDFTransversaux.Exclude(5);
        d->Initialiser(AutoriseModif, droits, LoginDe(u"X"), nullptr, 0, {}, 0, 0);
        const bool reponses[4] = {d->PeutConsulter(c.Code), d->PeutCreer(c.Code), d->PeutModifier(c.Code),
                                  d->PeutSupprimer(c.Code)};
        for (int q = 0; q < 4; ++q) EXPECT_EQ(reponses[q], q != c.Question) << q;
    }
    uint32_t avant = 0, apres = 0;
    TypeDroitsFonctionnelsTlx droits = DroitsTlxComplets();
    droits.FNbSemainesAvantModif = 3;
    d->Initialiser(AutoriseConsult, droits, LoginDe(u"X"), nullptr, 0, {}, 0, 0);
    EXPECT_FALSE(d->NbSemaines(1, avant, apres)); // T180 held
    EXPECT_EQ(std::tie(avant, apres), std::tie(droits.FNbSemainesAvantModif, droits.FNbSemainesApres));
    EXPECT_TRUE(d->EstEnConsultation());
    EXPECT_FALSE(d->PeutModifier(0));
}

TEST(DroitDeTlx, RessourcesDuProfesseur) {
    ComPtr<IDroitDeTlx> d(new TDroitDeTlx);
    TypeDroitsFonctionnelsTlx droits;
    droits.FDFTransversaux = EnsembleDroits("24, 4");
    droits.FDFElementaires = EnsembleDroits("21");
    d->Initialiser(AutoriseModif, droits, LoginDe(u"SPR"), nullptr, 30, {11, 10, 11}, 0, 77);
    EXPECT_TRUE(d->PeutModifierRessource(30, 30)); // T24 decides for the own teacher
    EXPECT_FALSE(d->PeutModifier(30));              // T16
    EXPECT_FALSE(d->PeutModifierRessource(30, 99)); // neither own nor listed: the plain answer
    EXPECT_TRUE(d->PeutConsulterRessource(30, 99));  // T4
    EXPECT_TRUE(d->PeutConsulterRessource(40, 11));  // listed: E21
    EXPECT_FALSE(d->PeutConsulterRessource(40, 30)); // own: E20
    EXPECT_TRUE(d->PeutActionSurUneRessource(0, 40)); // through the lowest listed resource
    EXPECT_TRUE(d->GetProfesseur() == 30 && d->EstSPR());
    // A teacher's precisions name him, and his profile second.
    TypeProprietairePrecision p;
    EXPECT_FALSE(d->GetProprietairePrecision(p, true));
    EXPECT_TRUE(d->GetProprietairePrecision(p, false));
    EXPECT_EQ(std::tie(p.Genre, p.Numero), std::make_tuple(GPDP_Professeur, uint32_t(30)));
    const uint32_t masque[3] = {0, 1u << (40 - 32), 0};
    std::vector<uint32_t> liste;
    d->RessourcesConsultables({99, 11, 10, 30, 11}, masque, liste);
    EXPECT_EQ(liste, (std::vector<uint32_t>{10, 11}));
}

TEST(DroitDeTlx, PrecisionsEtCours) {
    TBaseDroitsEssai* base = new TBaseDroitsEssai;
    ComPtr<IBaseDroitsTlx> garde(base);
    ComPtr<IDroitDeTlx> d(new TDroitDeTlx);
    TypeDroitsFonctionnelsTlx droits;
    droits.FDFTransversaux = EnsembleDroits("167");
    // A teacher with option 96 but no precision on the room nor its group.
    d->Initialiser(AutoriseModif, droits, LoginDe(u"P"), base, 3, {}, 0, 0);
    EXPECT_FALSE(d->PrecisionAutorisee(1, 5));
    EXPECT_FALSE(d->PrecisionAutorisee(1, 0));
    base->Precisions.insert({GPD_ReservationSalleHebdo, GPDS_Salle, 50, GPDP_Professeur, 3});
    EXPECT_TRUE(d->PrecisionAutorisee(1, 5)); // through the room's group
    EXPECT_TRUE(d->PrecisionAutorisee(1, 0));
    EXPECT_FALSE(d->PrecisionAutorisee(1, 6));
    // Without an own teacher option 96 alone decides.
    d->Initialiser(AutoriseModif, droits, LoginDe(u"P"), base, 0, {}, 12, 13);
    EXPECT_TRUE(d->PrecisionAutorisee(1, 6));

    // Course deletion: without option 47, a precision for the user or, second, his group.
    droits.FDFTransversaux = {};
    d->Initialiser(AutoriseModif, droits, LoginDe(u"U"), base, 0, {}, 12, 13);
    EXPECT_FALSE(d->PrecisionAutorisee(0, 7));
    base->Precisions.insert({GPD_SuppressionCours, GPDS_Cours, 7, GPDP_GroupeUtilisateur, 13});
    EXPECT_TRUE(d->PrecisionAutorisee(0, 7));
    d->Initialiser(AutoriseConsult, droits, LoginDe(u"U"), base, 0, {}, 12, 13);
    EXPECT_FALSE(d->PrecisionAutorisee(0, 7));

    // Courses (code 94): through the course's teachers, and a substitution's precisions.
    droits.FDFTransversaux = EnsembleDroits("183");
    d->Initialiser(AutoriseModif, droits, LoginDe(u"P"), base, 4, {}, 0, 0);
    EXPECT_FALSE(d->PeutConsulter(94));
    EXPECT_TRUE(d->PeutAccederCours(false, 7));
    EXPECT_FALSE(d->PeutAccederCours(false, 8));
    EXPECT_FALSE(d->PeutAccederCours(true, 7));
    d->Initialiser(AutoriseModif, droits, LoginDe(u"P"), base, 9, {}, 0, 0);
    EXPECT_TRUE(d->PeutAccederCours(false, 8));
}

TEST(DroitDeTlx, QuestionsDeLaFamille) {
    ComPtr<IDroitDeTlx> d(new TDroitDeTlx);
    d->Initialiser(AutoriseModif, DroitsTlxComplets(), LoginDe(u"X"), nullptr, 0, {}, 0, 0);
    ComPtr<IDroitDeBRV> brv = Supports<IDroitDeBRV>(d);
    ASSERT_TRUE(brv);
    EXPECT_FALSE(brv->PeutConsulterDonnee(14) || brv->PeutCreerDonnee(14) || brv->PeutModifierDonnee(14) ||
                 brv->PeutSupprimerDonnee(14) || brv->PeutConsulterDonneeRessource(14, 1) ||
                 brv->PeutModifierDonneeRessource(14, 1));
    EXPECT_TRUE(brv->OptionDonnee(14));
    EXPECT_TRUE(brv->PeutConsulterDonnee(20) && brv->OptionDonnee(0));
    EXPECT_FALSE(brv->PeutConsulterDonnee(21) || brv->OptionDonnee(1));
    TypeDroitsFonctionnelsTlx droits = DroitsTlxComplets();
    droits.FDFTransversaux.Exclude(181);
    d->Initialiser(AutoriseModif, droits, LoginDe(u"X"), nullptr, 0, {}, 0, 0);
    EXPECT_FALSE(brv->OptionDonnee(14)); // option 98: T181
    EXPECT_FALSE(brv->QualiteUtilisateur(0, 0) || brv->QualiteUtilisateur(2, 0));
}

// The converters ---------------------------------------------------------------------------------------

TEST(ConvertisseursDroits, GroupesNommes) {
    TConvertisseurDroitBUDeBRV c;
    TBytes octets;
    c.DroitsParDefautDeGroupe(PVQ_TLX, GA_Consult, octets, u"Modification");
    const TypeDroitsFonctionnelsTlx lu = LireDroitsTlx(GA_Consult, octets);
    EXPECT_EQ(lu.FDFElementaires,
              EnsembleDroits("1..18, 23..38, 40..44, 46..51, 53..99, 102..106, 110, 112..113, 115..139") *
                      EnsembleDroits("1..2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128..129, "
                                     "134..135, 139") +
                  EnsembleDroits("152..255"));
    EXPECT_EQ(std::tie(lu.FNbSemainesAvant, lu.FNbSemainesApres, lu.FNbSemainesApresModif),
              std::make_tuple(52u, 52u, 52u));
    // Any other name takes the level's defaults; names compare exactly.
    c.DroitsParDefautDeGroupe(PVQ_TLX, GA_Modif, octets, u"modification");
    EXPECT_TRUE(LireDroitsTlx(GA_Modif, octets).EstEgalA(DefautsDroitsDe(GA_Modif)));

    c.DroitsParDefautDeGroupe(PVQ_VARENTA, GA_Consult, octets, u"Conseil de classe");
    EXPECT_EQ(octets, TBytes(32, 0));
    c.DroitsParDefautDeGroupe(PVQ_VARENTA, GA_Modif, octets, u"Surveillants");
    EXPECT_EQ(EnsembleDroitsVarenta(octets), EnsembleDroits("24, 157..158"));
    c.DroitsParDefautDeGroupe(PVQ_VARENTA, GA_Admin, octets, u"Modification");
    EXPECT_EQ(EnsembleDroitsVarenta(octets), EnsembleDroits("1..255"));
    octets = {1, 2};
    c.DroitsParDefautDeGroupe(PVQ_STV, GA_Admin, octets, u"CPE");
    EXPECT_TRUE(octets.empty());
}

TEST(ConvertisseursDroits, DefautsEtAdaptation) {
    TConvertisseurDroitBUDeBRV c;
    TBytes octets = {9};
    c.DroitsParDefaut(PVQ_STV, GA_Admin, octets);
    EXPECT_EQ(octets, TBytes{9});
    c.DroitsParDefaut(PVQ_VARENTA, GA_Consult, octets);
    EXPECT_EQ(EnsembleDroitsVarenta(octets), EnsembleDroits("140..178, 220..237"));
    c.DroitsParDefaut(PVQ_TLX, GA_Consult, octets);
    EXPECT_TRUE(LireDroitsTlx(GA_Consult, octets).EstEgalA(DefautsDroitsDe(GA_Consult)));

    const TBytes source = {1, 2, 3};
    c.AdapterDroits(PVQ_NONASSIGNE, GA_Admin, octets, source);
    EXPECT_EQ(octets, source);
    c.AdapterDroits(PVQ_VARENTA, GA_Consult, octets, TBytes(32, 0xFF));
    EXPECT_EQ(EnsembleDroitsVarenta(octets), EnsembleDroits("140..178, 220..237"));
    TBytes complet;
    TypeDroitsFonctionnelsTlx tout = DroitsTlxComplets();
    tout.VersFormatMemoire(GA_Admin, complet);
    c.AdapterDroits(PVQ_TLX, GA_Consult, octets, complet);
    EXPECT_FALSE(LireDroitsTlx(GA_Admin, octets).FDFElementaires.Contains(3));
}

// Group rights of this product stored by older user bases: each step of the chain applies from
// its version, and a current blob is only filtered by its level.
TEST(ConvertisseursDroits, ConversionDesGroupes) {
    TConvertisseurDroitBUDeBRV c;
    TypeGroupeUtilisateurs groupe;
    groupe.Autorisations = GA_Admin;
    TypeDroitsFonctionnelsTlx d;
    d.FDFTransversaux = EnsembleDroits("80, 81, 87, 89, 168, 119");
    TBytes stocke;
    TypeDroitsFonctionnelsTlx(d).VersFormatMemoire(GA_Admin, stocke); // T119 is outside the admin mask
    stocke[32 + 119 / 8] |= uint8_t(1u << (119 % 8));

    struct Cas {
        TypeVersion Version;
        const char* Transversaux; // below 188
    };
    const Cas cas[] = {
        // A: T177 (T80, T89), T167 (T81, T177); B: T126, T128 (admin); C: T170; D: T80, T81 gone (no T162)
        {{3, 0, 0, 0}, "87, 89, 126, 128, 167, 170, 177"},
        {{3, 0, 0, 1}, "87, 89, 126, 128, 168, 170"},
        {{3, 0, 1}, "87, 89, 168, 170"},
        {{3, 0, 2, 9}, "87, 89, 168"},
        {{3, 0, 3, 1}, "80, 81, 87, 89, 168"},
        {{4}, "80, 81, 87, 89, 168"},
    };
    for (const Cas& cs : cas) {
        SCOPED_TRACE(ToUtf8(cs.Version.EnChaine(u".")));
        TBytes octets = stocke;
        c.ConvertirDroits(PVQ_TLX, cs.Version, octets, groupe);
        EXPECT_EQ(LireDroitsTlx(GA_Admin, octets).FDFTransversaux, EnsembleDroits(cs.Transversaux) + EnsembleDroits("188..255"));
    }
    TBytes octets = stocke;
    c.ConvertirDroits(PVQ_TLX, TypeVersion({1, 9}), octets, groupe);
    EXPECT_TRUE(LireDroitsTlx(GA_Admin, octets).EstEgalA(DefautsDroitsDe(GA_Admin)));
    octets = stocke;
    c.ConvertirDroits(PVQ_STV, TypeVersion({1}), octets, groupe);
    EXPECT_EQ(octets, stocke);
}

TEST(ConvertisseursDroits, RenumerotationDuProduitDeNotes) {
    TConvertisseurDroitBUDeBRV c;
    const TypeGroupeUtilisateurs groupe;
    struct Cas {
        TypeVersion Version;
        const char* Avant;
        const char* Apres;
    };
    const Cas cas[] = {
        {{2, 0, 0, 1}, "89", "178"},
        {{2, 5, 0, 0}, "89", "83, 100..103"},
        {{3, 0}, "89", "89"},
        {{1, 0, 0, 8}, "17, 74, 149, 200", "17, 73, 80..87, 165..167, 169, 172, 235"},
        {{1, 0, 0, 6}, "89", "89"},
        {{2, 0, 0, 2}, "89", "89"},
        {{2, 0, 0, 1}, "1, 37, 97, 120, 170, 236", "1, 95, 170, 177"},
    };
    for (const Cas& cs : cas) {
        SCOPED_TRACE(cs.Avant);
        TBytes octets = OctetsDroitsVarenta(EnsembleDroits(cs.Avant));
        c.ConvertirDroits(PVQ_VARENTA, cs.Version, octets, groupe);
        EXPECT_EQ(EnsembleDroitsVarenta(octets), EnsembleDroits(cs.Apres));
    }
}

TEST(ConvertisseursDroits, ProfilsDeProfesseurs) {
    TConvertisseurDroitProfDeTlx c;
    TBytes defauts;
    c.DroitsParDefautProf(0, defauts);
    TypeDroitsFonctionnelsTlx prof;
    prof.RemplirParDefautProf();
    EXPECT_TRUE(LireDroitsTlx(GA_Modif, defauts).EstEgalA(prof));
    EXPECT_EQ(LireDroitsTlx(GA_Modif, defauts).FNbSemainesApres, 1u);

    TBytes stocke(80, 0xFF); // every right, T119 and T126 outside the mask included
    TBytes resultat;
    c.ConvertirDroitsProf(TypeVersion({22, 0, 1, 1}), stocke, resultat);
    EXPECT_EQ(resultat, stocke);
    c.ConvertirDroitsProf(TypeVersion({22, 0, 0, 5}), stocke, resultat);
    EXPECT_FALSE(LireDroitsTlx(GA_Modif, resultat).FDFTransversaux.Contains(185)); // S
    EXPECT_FALSE(LireDroitsTlx(GA_Modif, resultat).FDFTransversaux.Contains(126)); // the mask
    EXPECT_TRUE(LireDroitsTlx(GA_Modif, resultat).FDFTransversaux.Contains(179));
    c.ConvertirDroitsProf(TypeVersion({19}), stocke, resultat);
    EXPECT_FALSE(LireDroitsTlx(GA_Modif, resultat).FDFTransversaux.Contains(179)); // Q
    c.ConvertirDroitsProf(TypeVersion({16, 0, 2, 3}), stocke, resultat);
    const TDroits t = LireDroitsTlx(GA_Modif, resultat).FDFTransversaux;
    // P: T81 goes, T167 comes back with T177; T168 and T169 go (S gives T169 back only with T168).
    EXPECT_TRUE(!t.Contains(81) && t.Contains(167) && t.Contains(177) && !t.Contains(168) && !t.Contains(169));
}

TEST(ConvertisseursDroits, EnregistresDansLeLocalisateur) {
    InstallerConvertisseursDroits();
    InstallerConvertisseursDroits();
    ASSERT_TRUE(GetConversionDroitBUDeBRV());
    ASSERT_TRUE(GetConversionDroitProfDeTlx());
    TBytes octets;
    GetConversionDroitBUDeBRV()->DroitsParDefaut(PVQ_VARENTA, GA_Admin, octets);
    EXPECT_EQ(octets, OctetsDroitsVarenta(EnsembleDroits("1..255")));
}

TEST(DroitDeTlx, EnregistreDansLeLocalisateur) {
    InstallerDroitDeTlx();
    InstallerDroitDeTlx();
    ComPtr<IDroitDeTlx> droits = GetDroitDeTlx();
    ASSERT_TRUE(droits);
    EXPECT_EQ(ExtensionDe<IDroitDeBRV>().get(), Supports<IDroitDeBRV>(droits).get());
    EXPECT_TRUE(droits->EstEnConsultation());
}
