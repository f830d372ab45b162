#include "users/DroitDeTlx.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/InitProc.h"

#include <algorithm>

TLX_CLASS_IMPL(TDroitDeTlx)

namespace {

// One right to read: yes, no, "not in consultation", an elementary or transversal right, or
// any of two or three transversal rights.
enum TypeRegleDroit : uint8_t { RD_Aucune, RD_Oui, RD_Non, RD_HorsConsult, RD_E, RD_T, RD_TOu };

struct TRegleDroit {
    TypeRegleDroit Genre = RD_Aucune;
    uint8_t A = 0, B = 0, C = 0;
};

constexpr TRegleDroit DOUI{RD_Oui};
constexpr TRegleDroit DNON{RD_Non};
constexpr TRegleDroit DHC{RD_HorsConsult};
constexpr TRegleDroit DNA{RD_Aucune};
constexpr TRegleDroit DE(int n) {
    return {RD_E, uint8_t(n)};
}
constexpr TRegleDroit DT(int n) {
    return {RD_T, uint8_t(n)};
}
constexpr TRegleDroit DTOu(int a, int b, int c = 0) {
    return {RD_TOu, uint8_t(a), uint8_t(b), uint8_t(c)};
}

// Per query code: the plain rights of consult, create, modify, delete; then, with a resource
// and an own teacher, the rights that replace them for the own teacher (O), and for a listed
// resource (L: consult and modify only).
struct TCodeDroits {
    TRegleDroit Simple[4];
    TRegleDroit Propre[4] = {};
    TRegleDroit Liste[4] = {};
};

// clang-format off
constexpr TCodeDroits CodesDroitDeTlx[95] = {
    /* 0 */ {{DOUI, DHC, DHC, DHC}},
    /* 1 */ {{DNON, DNON, DNON, DNON}},
    /* 2 */ {{DE(1), DE(3), DE(4), DE(5)}},
    /* 3 */ {{DE(1), DE(3), DE(4), DE(5)}},
    /* 4 */ {{DE(2), DE(4), DE(4), DE(4)}},
    /* 5 */ {{DT(46), DT(49), DT(50), DT(51)}},
    /* 6 */ {{DOUI, DT(130), DT(130), DT(130)}},
    /* 7 */ {{DT(165), DT(131), DT(131), DT(131)}},
    /* 8 */ {{DE(78), DE(82), DE(83), DE(96)}},
    /* 9 */ {{DE(80), DE(82), DE(85), DE(96)}},
    /* 10 */ {{DE(78), DE(82), DE(87), DE(96)}},
    /* 11 */ {{DE(78), DE(82), DE(90), DE(96)}},
    /* 12 */ {{DE(78), DE(82), DE(91), DE(96)}},
    /* 13 */ {{DE(78), DE(82), DE(88), DE(96)}},
    /* 14 */ {{DE(78), DE(82), DE(89), DE(96)}},
    /* 15 */ {{DE(78), DE(82), DE(84), DE(96)}},
    /* 16 */ {{DE(78), DE(82), DE(92), DE(96)}},
    /* 17 */ {{DE(78), DE(82), DE(93), DE(96)}},
    /* 18 */ {{DE(78), DE(82), DE(94), DE(96)}},
    /* 19 */ {{DE(78), DE(82), DE(95), DE(96)}},
    /* 20 */ {{DT(31), DT(35), DT(36), DT(45)}},
    /* 21 */ {{DT(31), DT(32), DT(33), DT(34)}},
    /* 22 */ {{DT(31), DT(35), DT(44), DT(45)}},
    /* 23 */ {{DT(31), DT(35), DT(43), DT(45)}},
    /* 24 */ {{DT(31), DT(35), DT(41), DT(45)}},
    /* 25 */ {{DT(31), DT(35), DT(38), DT(45)}},
    /* 26 */ {{DT(31), DT(35), DT(40), DT(45)}},
    /* 27 */ {{DT(1), DT(11), DT(13), DT(29)}, {DT(7), DT(12), DT(20), DT(30)}},
    /* 28 */ {{DT(1), DT(8), DT(9), DT(10)}, {DT(7), DNA, DNA, DNA}},
    /* 29 */ {{DT(3), DT(11), DT(15), DT(29)}, {DT(7), DT(12), DT(22), DT(30)}},
    /* 30 */ {{DT(4), DT(11), DT(16), DT(29)}, {DT(7), DT(12), DT(24), DT(30)}},
    /* 31 */ {{DT(1), DT(11), DT(19), DT(29)}, {DT(7), DT(12), DT(26), DT(30)}},
    /* 32 */ {{DT(1), DT(11), DT(19), DT(29)}, {DT(7), DT(12), DT(27), DT(30)}},
    /* 33 */ {{DT(1), DT(11), DT(14), DT(29)}, {DT(7), DT(12), DT(28), DT(30)}},
    /* 34 */ {{DT(2), DT(11), DT(14), DT(29)}, {DT(7), DT(12), DT(21), DT(30)}},
    /* 35 */ {{DTOu(5, 6), DT(11), DTOu(17, 18), DT(29)}, {DT(7), DT(12), DTOu(23, 25), DT(30)}},
    /* 36 */ {{DT(6), DT(11), DT(18), DT(29)}, {DT(7), DT(12), DT(25), DT(30)}},
    /* 37 */ {{DT(5), DT(11), DT(17), DT(29)}, {DT(7), DT(12), DT(23), DT(30)}},
    /* 38 */ {{DE(6), DE(29), DE(34), DE(46)}},
    /* 39 */ {{DE(6), DE(29), DE(34), DE(46)}},
    /* 40 */ {{DE(19), DE(29), DE(39), DE(46)}, {DE(20), DNA, DE(45), DNA}, {DE(21)}},
    /* 41 */ {{DE(16), DE(29), DE(38), DE(46)}, {DE(17), DNA, DE(44), DNA}, {DE(18)}},
    /* 42 */ {{DE(13), DE(30), DE(36), DE(46)}, {DE(14), DE(31), DE(42), DNA}, {DE(15)}},
    /* 43 */ {{DE(10), DE(32), DE(37), DE(46)}, {DE(11), DE(33), DE(43), DNA}, {DE(12)}},
    /* 44 */ {{DE(7), DE(29), DE(35), DE(46)}, {DE(8), DNA, DE(41), DNA}, {DE(9)}},
    /* 45 */ {{DE(23), DE(29), DE(34), DE(46)}, {DE(24)}, {DE(25)}},
    /* 46 */ {{DE(26), DE(29), DE(34), DE(46)}, {DE(27)}, {DE(28)}},
    /* 47 */ {{DE(97), DE(110), DE(98), DE(113)}},
    /* 48 */ {{DE(97), DE(112), DE(106), DE(115)}},
    /* 49 */ {{DE(97), DE(110), DE(99), DE(113)}},
    /* 50 */ {{DE(97), DE(110), DE(102), DE(113)}},
    /* 51 */ {{DE(97), DE(110), DE(103), DE(113)}},
    /* 52 */ {{DE(97), DE(110), DE(100), DE(113)}},
    /* 53 */ {{DE(97), DE(111), DE(101), DE(114)}},
    /* 54 */ {{DE(97), DE(110), DE(104), DE(113)}},
    /* 55 */ {{DE(97), DE(110), DE(105), DE(113)}},
    /* 56 */ {{DE(97), DE(110), DE(107), DE(113)}},
    /* 57 */ {{DE(97), DE(110), DE(108), DE(113)}},
    /* 58 */ {{DE(97), DE(110), DE(109), DE(113)}},
    /* 59 */ {{DE(97), DE(110), DE(98), DE(113)}},
    /* 60 */ {{DE(68), DE(72), DE(73), DE(77)}},
    /* 61 */ {{DE(70), DE(72), DE(75), DE(77)}},
    /* 62 */ {{DE(71), DE(72), DE(76), DE(77)}},
    /* 63 */ {{DE(69), DE(72), DE(74), DE(77)}},
    /* 64 */ {{DE(139), DE(140), DE(141), DE(142)}},
    /* 65 */ {{DE(59), DE(62), DE(63), DE(67)}},
    /* 66 */ {{DE(60), DE(62), DE(64), DE(67)}},
    /* 67 */ {{DE(61), DE(62), DE(65), DE(67)}},
    /* 68 */ {{DE(61), DE(62), DE(65), DE(67)}},
    /* 69 */ {{DE(59), DE(62), DE(66), DE(67)}},
    /* 70 */ {{DE(128), DE(130), DE(131), DE(133)}},
    /* 71 */ {{DE(129), DE(130), DE(132), DE(133)}},
    /* 72 */ {{DE(134), DE(136), DE(137), DE(138)}},
    /* 73 */ {{DE(135), DE(136), DE(137), DE(138)}},
    /* 74 */ {{DE(47), DE(53), DE(54), DE(58)}},
    /* 75 */ {{DE(49), DE(53), DE(57), DE(58)}},
    /* 76 */ {{DE(50), DE(53), DE(56), DE(58)}},
    /* 77 */ {{DE(48), DE(53), DE(55), DE(58)}},
    /* 78 */ {{DT(132), DT(131), DT(131), DT(131)}, {DT(133), DNA, DT(134), DNA}},
    /* 79 */ {{DT(135), DT(131), DT(131), DT(131)}, {DT(136), DNA, DT(137), DNA}},
    /* 80 */ {{DT(138), DT(131), DT(131), DT(131)}, {DT(139)}},
    /* 81 */ {{DT(138), DT(131), DT(131), DT(131)}},
    /* 82 */ {{DE(116), DE(120), DE(121), DE(123)}},
    /* 83 */ {{DE(117), DE(120), DE(121), DE(123)}, {DE(118)}, {DE(119)}},
    /* 84 */ {{DT(93), DT(85), DT(85), DT(85)}},
    /* 85 */ {{DT(90), DT(84), DT(84), DT(84)}, {DT(91)}, {DT(92)}},
    /* 86 */ {{DT(90), DT(86), DT(86), DT(86)}, {DT(91)}, {DT(92)}},
    /* 87 */ {{DT(89), DT(88), DT(87), DT(88)}, {DNA, DT(170), DT(170), DT(170)}},
    /* 88 */ {{DT(89), DT(88), DT(87), DT(88)}},
    /* 89 */ {{DT(96), DT(88), DT(87), DT(88)}, {DT(97)}, {DT(98)}},
    /* 90 */ {{DT(64), DT(55), DT(60), DT(61)}},
    /* 91 */ {{DT(63), DT(52), DT(53), DT(54)}},
    /* 92 */ {{DT(159), DT(150), DT(155), DT(156)}},
    /* 93 */ {{DT(158), DT(147), DT(148), DT(149)}},
    /* 94 */ {{DT(182), DT(185), DT(185), DT(185)}, {DT(183), DT(186), DT(186), DT(186)}, {DT(184), DNA, DT(187), DNA}},
};

// The options with a right of their own; 37, 40, 52 and 65 are computed.
constexpr TRegleDroit OptionsDroitDeTlx[104] = {
    DOUI, DNON, DT(126), DT(117), DT(118), DT(119), DT(120), DT(121), DT(122), DT(123),
    DT(123), DT(118), DT(122), DT(124), DT(125), DT(127), DT(128), DT(130), DT(131), DT(140),
    DT(145), DT(134), DT(137), DT(141), DT(129), DHC, DT(73), DT(76), DT(69), DT(74),
    DT(77), DT(70), DT(71), DT(72), DT(79), DT(68), DE(87), DNA, DT(44), DE(87),
    DNA, DT(44), DT(142), DT(143), DT(144), DT(144), DE(4), DT(87), DT(84), DT(86),
    DT(85), DT(88), DNA, DT(94), DTOu(151, 152, 154), DT(151), DT(154), DT(152), DTOu(56, 57, 59), DT(56),
    DT(59), DT(57), DT(161), DT(46), DT(89), DNA, DT(163), DT(162), DT(164), DT(100),
    DT(166), DT(47), DT(48), DE(51), DE(52), DE(22), DT(80), DT(165), DT(102), DT(103),
    DT(104), DT(116), DT(114), DT(115), DT(105), DT(106), DT(107), DT(108), DT(109), DT(110),
    DT(111), DT(112), DT(99), DT(95), DT(160), DT(81), DT(167), DT(146), DT(181), DT(177),
    DT(178), DT(179), DT(168), DT(169),
};
// clang-format on

// The school-data family's data kinds (0 to 20) as this product's codes; -1 unlisted.
using TCorrespondanceBRV = int16_t[21];
constexpr TCorrespondanceBRV ConsulterBRV = {0, 1, 47, -1, 2, -1, -1, -1, -1, -1, -1, 73, -1, 71, -1, 65, 68, -1, 69, 66, 67};
constexpr TCorrespondanceBRV ConsulterRessourceBRV = {0, 1, 47, -1, 2, 41, 44, 40, 78, 79, 80,
                                                       -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr TCorrespondanceBRV CreerBRV = {0, 1, 47, -1, 2, -1, -1, -1, -1, -1, -1, -1, 70, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr TCorrespondanceBRV ModifierBRV = {0, 1, 47, 49, 2, -1, -1, -1, -1, -1, -1, 73, -1, 71, -1, -1, 68, -1, 69, 66, 67};
constexpr TCorrespondanceBRV ModifierRessourceBRV = {0, 1, 47, -1, -1, 41, 44, 40, 78, 79, 80,
                                                      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
constexpr TCorrespondanceBRV OptionBRV = {-1, -1, 55, 59, 56, 60, 57, 61, -1, 42, 43, 44, 16, 2, 98, 102, 103, -1, -1, -1, -1};

int16_t CodeBRV(const TCorrespondanceBRV& ATable, uint8_t AGenre) {
    return AGenre < 21 ? ATable[AGenre] : int16_t(-1);
}

// The application registers the rights object when it initialises.
TInitProc g_initProcPrecedentDroitDeTlx = nullptr;

void InitialiserDroitDeTlx() {
    if (g_initProcPrecedentDroitDeTlx) g_initProcPrecedentDroitDeTlx();
    InstallerDroitDeTlx();
}

struct TInitialisationDroitDeTlx {
    TInitialisationDroitDeTlx() {
        g_initProcPrecedentDroitDeTlx = InitProc;
        InitProc = &InitialiserDroitDeTlx;
    }
} g_initialisationDroitDeTlx;

} // namespace

void InstallerDroitDeTlx() {
    if (GetDroitDeTlx()) return;
    auto* droits = new TDroitDeTlx;
    TSingletonDictionnaireExtensions::AjouterExtension({IDroitDeTlx::IID, IDroitDeBRV::IID},
                                                       static_cast<IDroitDeTlx*>(droits));
}

ComPtr<IDroitDeTlx> GetDroitDeTlx() {
    return ExtensionDe<IDroitDeTlx>();
}

void InitialiserDroitsSuperUtilisateurLocal(IDroitDeTlx& ADroits) {
    TypeDroitsFonctionnelsTlx droits;
    droits.RemplirParDefaut(GA_Admin);
    droits.AdapteSPR();
    TypeLoginChiffre login;
    login.DeChaine(u"SPR");
    ADroits.Initialiser(AutoriseModif, droits, login, nullptr, 0, {}, 0, 0);
}

TDroitDeTlx::TDroitDeTlx() : TObjetInterfacable(true) {
    Reinitialiser();
}

void TDroitDeTlx::Reinitialiser() {
    FDroits.Clear();
    FStatut = NonAutorise;
    FEstSPR = false;
    FProfesseur = 0;
    FRessources.clear();
    FProprietaire1 = {GPDP_Utilisateur, 0};
    FProprietaire2 = {GPDP_GroupeUtilisateur, 0};
    FBase = nullptr;
}

void TDroitDeTlx::Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsTlx& ADroits,
                              const TypeLoginChiffre& ALogin, IBaseDroitsTlx* ABase, uint32_t AProfesseur,
                              const std::vector<uint32_t>& ARessources, uint32_t AUtilisateur, uint32_t AGroupe) {
    FDroits = ADroits;
    FStatut = AStatut;
    FEstSPR = ALogin.MemeValeurQue(StringView(u"SPR"));
    FProfesseur = AProfesseur;
    FRessources.clear();
    if (AProfesseur != 0) {
        FRessources = ARessources;
        std::sort(FRessources.begin(), FRessources.end());
        FRessources.erase(std::unique(FRessources.begin(), FRessources.end()), FRessources.end());
        FProprietaire1 = {GPDP_Professeur, AProfesseur};
        FProprietaire2 = {GPDP_ProfilProfesseur, AGroupe};
    } else {
        FProprietaire1 = {GPDP_Utilisateur, AUtilisateur};
        FProprietaire2 = {GPDP_GroupeUtilisateur, AGroupe};
    }
    FBase = ABase;
}

bool TDroitDeTlx::EstEnConsultation() {
    return FStatut != AutoriseModif && FStatut != AutoriseModifRestreinte;
}

namespace {

bool EvaluerRegleDroit(const TRegleDroit& ARegle, const TypeDroitsFonctionnelsTlx& ADroits, bool AEnConsultation) {
    switch (ARegle.Genre) {
    case RD_Oui: return true;
    case RD_HorsConsult: return !AEnConsultation;
    case RD_E: return ADroits.FDFElementaires.Contains(ARegle.A);
    case RD_T: return ADroits.FDFTransversaux.Contains(ARegle.A);
    case RD_TOu:
        return ADroits.FDFTransversaux.Contains(ARegle.A) || ADroits.FDFTransversaux.Contains(ARegle.B) ||
               (ARegle.C != 0 && ADroits.FDFTransversaux.Contains(ARegle.C));
    default: return false;
    }
}

} // namespace

bool TDroitDeTlx::Question(uint8_t AQuestion, uint8_t ACode) {
    if (ACode >= std::size(CodesDroitDeTlx)) return false;
    return EvaluerRegleDroit(CodesDroitDeTlx[ACode].Simple[AQuestion], FDroits, EstEnConsultation());
}

bool TDroitDeTlx::QuestionRessource(uint8_t AQuestion, uint8_t ACode, uint32_t ARessource) {
    const bool simple = Question(AQuestion, ACode);
    if (ACode >= std::size(CodesDroitDeTlx) || ARessource == 0 || FProfesseur == 0) return simple;
    const TCodeDroits& code = CodesDroitDeTlx[ACode];
    const TRegleDroit* regle = nullptr;
    if (ARessource == FProfesseur)
        regle = &code.Propre[AQuestion];
    else if (std::binary_search(FRessources.begin(), FRessources.end(), ARessource))
        regle = &code.Liste[AQuestion];
    if (!regle || regle->Genre == RD_Aucune) return simple;
    return EvaluerRegleDroit(*regle, FDroits, EstEnConsultation());
}

bool TDroitDeTlx::PeutConsulter(uint8_t ACode) {
    return Question(0, ACode);
}
bool TDroitDeTlx::PeutCreer(uint8_t ACode) {
    return Question(1, ACode);
}
bool TDroitDeTlx::PeutModifier(uint8_t ACode) {
    return Question(2, ACode);
}
bool TDroitDeTlx::PeutSupprimer(uint8_t ACode) {
    return Question(3, ACode);
}
bool TDroitDeTlx::PeutConsulterRessource(uint8_t ACode, uint32_t ARessource) {
    return QuestionRessource(0, ACode, ARessource);
}
bool TDroitDeTlx::PeutCreerRessource(uint8_t ACode, uint32_t ARessource) {
    return QuestionRessource(1, ACode, ARessource);
}
bool TDroitDeTlx::PeutModifierRessource(uint8_t ACode, uint32_t ARessource) {
    return QuestionRessource(2, ACode, ARessource);
}
bool TDroitDeTlx::PeutSupprimerRessource(uint8_t ACode, uint32_t ARessource) {
    return QuestionRessource(3, ACode, ARessource);
}

bool TDroitDeTlx::PeutEditer(uint8_t ACode) {
    switch (ACode) {
    case 0: return !EstEnConsultation();
    case 1: return false;
    case 6: return FDroits.FDFTransversaux.Contains(130);
    case 7: return FDroits.FDFTransversaux.Contains(131);
    default: return PeutCreer(ACode) || PeutModifier(ACode) || PeutSupprimer(ACode);
    }
}

bool TDroitDeTlx::PeutEditerRessource(uint8_t ACode, uint32_t ARessource) {
    return PeutCreerRessource(ACode, ARessource) || PeutModifierRessource(ACode, ARessource) ||
           PeutSupprimerRessource(ACode, ARessource);
}

bool TDroitDeTlx::Option(uint8_t AOption) {
    const auto& T_ = FDroits.FDFTransversaux;
    switch (AOption) {
    case 37:
    case 40: return T_.Contains(19) || (FProfesseur != 0 && PeutModifierRessource(31, FProfesseur));
    case 52: return T_.Contains(87) && T_.Contains(94) && FDroits.FDFElementaires.Contains(98);
    case 65: return T_.Contains(176) && FProfesseur == 0;
    default:
        return AOption < std::size(OptionsDroitDeTlx) && EvaluerRegleDroit(OptionsDroitDeTlx[AOption], FDroits, EstEnConsultation());
    }
}

bool TDroitDeTlx::PeutAction(uint8_t AAction, uint8_t ACode, uint32_t ARessource) {
    switch (AAction) {
    case 0: return PeutConsulterRessource(ACode, ARessource);
    case 1: return PeutModifierRessource(ACode, ARessource);
    case 2: return PeutCreerRessource(ACode, ARessource);
    case 3: return PeutSupprimerRessource(ACode, ARessource);
    case 4: return PeutEditerRessource(ACode, ARessource);
    default: return true;
    }
}

bool TDroitDeTlx::PeutActionSurUneRessource(uint8_t AAction, uint8_t ACode) {
    if (AAction > 4) return true;
    bool simple = false;
    switch (AAction) {
    case 0: simple = PeutConsulter(ACode); break;
    case 1: simple = PeutModifier(ACode); break;
    case 2: simple = PeutCreer(ACode); break;
    case 3: simple = PeutSupprimer(ACode); break;
    default: simple = PeutEditer(ACode); break;
    }
    if (simple) return true;
    if (FProfesseur != 0 && PeutAction(AAction, ACode, FProfesseur)) return true;
    return !FRessources.empty() && PeutAction(AAction, ACode, FRessources.front());
}

bool TDroitDeTlx::NbSemaines(uint8_t AGenre, uint32_t& AAvant, uint32_t& AApres) {
    if (AGenre == 1) {
        AAvant = std::min(FDroits.FNbSemainesAvantModif, FDroits.FNbSemainesAvant);
        AApres = std::min(FDroits.FNbSemainesApresModif, FDroits.FNbSemainesApres);
        return !FDroits.FDFTransversaux.Contains(180);
    }
    AAvant = FDroits.FNbSemainesAvant;
    AApres = FDroits.FNbSemainesApres;
    return !FDroits.FDFTransversaux.Contains(94);
}

void TDroitDeTlx::RessourcesConsultables(const std::vector<uint32_t>& ARessources, const uint32_t (&AMasque)[3],
                                         std::vector<uint32_t>& AListe) {
    AListe.clear();
    for (uint32_t ressource : ARessources) {
        for (uint8_t code = 0; code < 96; ++code) {
            if (!(AMasque[code / 32] >> (code % 32) & 1) || !PeutConsulterRessource(code, ressource)) continue;
            AListe.push_back(ressource);
            break;
        }
    }
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

bool TDroitDeTlx::PeutAccederCours(bool AModification, uint32_t ACours) {
    constexpr uint8_t CodeCours = 94;
    if (AModification ? PeutModifier(CodeCours) : PeutConsulter(CodeCours)) return true;
    if (!PeutActionSurUneRessource(AModification ? 1 : 0, CodeCours)) return false;
    if (!FBase) return false;
    auto question = [&](uint32_t ARessource) {
        return AModification ? PeutModifierRessource(CodeCours, ARessource) : PeutConsulterRessource(CodeCours, ARessource);
    };
    std::vector<uint32_t> ressources;
    FBase->RessourcesDuCours(ACours, ressources);
    if (std::any_of(ressources.begin(), ressources.end(), question)) return true;
    if (!FBase->EstCoursDeRemplacement(ACours) || FBase->CoursNormalDuSubstitut(ACours) != 0) return false;
    std::vector<TypePrecisionDroitTlx> precisions;
    FBase->PrecisionsDuCours(ACours, precisions);
    return std::any_of(precisions.begin(), precisions.end(), [&](const TypePrecisionDroitTlx& p) {
        return p.Genre == GPD_SuppressionCours && p.GenrePour == GPDP_Professeur && question(p.NumeroPour);
    });
}

bool TDroitDeTlx::GetProprietairePrecision(TypeProprietairePrecision& AProprietaire, bool ARefuserSPR) {
    AProprietaire = FProprietaire1;
    return FProprietaire1.Numero != 0 && !(ARefuserSPR && FEstSPR);
}

bool TDroitDeTlx::Precision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitSur AGenreSur,
                            uint32_t ANumeroSur, const TypeProprietairePrecision& APour) {
    return FBase->ExistePrecision(AGenre, AGenreSur, ANumeroSur, APour.Genre, APour.Numero);
}

bool TDroitDeTlx::PrecisionAutorisee(uint8_t AGenre, uint32_t AObjet) {
    const bool option = Option(AGenre == 0 ? 47 : AGenre == 1 ? 96 : 1);
    TypeProprietairePrecision proprietaire;
    const bool avecProprietaire = GetProprietairePrecision(proprietaire, true);
    if (AGenre == 1) {
        if (!option || FProfesseur == 0 || !avecProprietaire || !FBase) return option;
        if (AObjet == 0) return FBase->PossedePrecision(GPD_ReservationSalleHebdo, proprietaire.Genre, proprietaire.Numero);
        if (Precision(GPD_ReservationSalleHebdo, GPDS_Salle, AObjet, proprietaire)) return true;
        const uint32_t groupe = FBase->GroupeDeLaSalle(AObjet);
        return groupe != 0 && Precision(GPD_ReservationSalleHebdo, GPDS_Salle, groupe, proprietaire);
    }
    if (AGenre == 0 && !option && AObjet != 0 && avecProprietaire && !EstEnConsultation() && FBase) {
        if (Precision(GPD_SuppressionCours, GPDS_Cours, AObjet, FProprietaire1)) return true;
        return FProprietaire2.Numero != 0 && Precision(GPD_SuppressionCours, GPDS_Cours, AObjet, FProprietaire2);
    }
    return option;
}

// The school-data family's questions ---------------------------------------------------------------

bool TDroitDeTlx::PeutConsulterDonnee(uint8_t AGenre) {
    const int16_t code = CodeBRV(ConsulterBRV, AGenre);
    return code >= 0 && PeutConsulter(uint8_t(code));
}

bool TDroitDeTlx::PeutConsulterDonneeRessource(uint8_t AGenre, uint32_t ARessource) {
    const int16_t code = CodeBRV(ConsulterRessourceBRV, AGenre);
    if (code < 0) return false;
    return AGenre <= 4 ? PeutConsulter(uint8_t(code)) : PeutConsulterRessource(uint8_t(code), ARessource);
}

bool TDroitDeTlx::PeutCreerDonnee(uint8_t AGenre) {
    const int16_t code = CodeBRV(CreerBRV, AGenre);
    return code >= 0 && PeutCreer(uint8_t(code));
}

bool TDroitDeTlx::PeutModifierDonnee(uint8_t AGenre) {
    const int16_t code = CodeBRV(ModifierBRV, AGenre);
    return code >= 0 && PeutModifier(uint8_t(code));
}

bool TDroitDeTlx::PeutModifierDonneeRessource(uint8_t AGenre, uint32_t ARessource) {
    const int16_t code = CodeBRV(ModifierRessourceBRV, AGenre);
    if (code < 0) return false;
    return AGenre <= 4 ? PeutModifier(uint8_t(code)) : PeutModifierRessource(uint8_t(code), ARessource);
}

bool TDroitDeTlx::PeutSupprimerDonnee(uint8_t AGenre) {
    const int16_t code = CodeBRV(CreerBRV, AGenre);
    return code >= 0 && PeutSupprimer(uint8_t(code));
}

bool TDroitDeTlx::OptionDonnee(uint8_t AGenre) {
    if (AGenre == 0) return true;
    const int16_t option = CodeBRV(OptionBRV, AGenre);
    return option >= 0 && Option(uint8_t(option));
}

bool TDroitDeTlx::QualiteUtilisateur(uint8_t AQualite, uint32_t ARessource) {
    switch (AQualite) {
    case 0: return ARessource != 0 ? ARessource == FProfesseur : FProfesseur != 0;
    case 2: return FEstSPR;
    case 3: return FEstSPR && !EstEnConsultation();
    default: return false;
    }
}
