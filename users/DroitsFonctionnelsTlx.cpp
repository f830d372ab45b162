#include "users/DroitsFonctionnelsTlx.h"

#include <cstring>

namespace {

struct TDefautsNiveauTlx {
    TypeDroitsGroupeUtilisateurs Elementaires;
    TypeDroitsGroupeUtilisateurs Transversaux;
    uint32_t Avant;
    uint32_t Apres;
};

constexpr TDefautsNiveauTlx DefautAdmin{
    EnsembleDroits("1..106, 110..142, 152..255"),
    EnsembleDroits("1..118, 120..128, 133, 136..137, 139..140, 142..159, 162..170, 176..255"), 52, 52};
constexpr TDefautsNiveauTlx DefautModif{
    EnsembleDroits("1..99, 102..106, 110, 112..113, 115..142, 152..255"),
    EnsembleDroits("1..67, 80..116, 133, 136..137, 139, 142..144, 146..159, 162..170, 177..255"), 52, 52};
constexpr TDefautsNiveauTlx DefautConsult{
    EnsembleDroits("1..2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128..129, 134..135, 139, "
                   "152..255"),
    EnsembleDroits("1..7, 31, 46..48, 62..67, 80, 89..93, 95..116, 133, 136, 139, 142..144, 146, 157..159, "
                   "162..164, 166, 177..178, 181..184, 188..255"),
    0, 1};
constexpr TDefautsNiveauTlx DefautProf{
    EnsembleDroits("1..2, 6, 8..9, 11..12, 14..15, 17..18, 20, 24..25, 27..28, 47..52, 59..61, 68..71, 78..81, 97, "
                   "116, 118, 124, 128..129, 134..135, 139, 152..255"),
    EnsembleDroits("1..7, 31, 65..67, 80, 89, 91, 93, 97, 99, 110, 116, 133..134, 136..137, 139, 142..144, 146, "
                   "162..164, 166, 177..178, 181..184, 188..255"),
    0, 1};

constexpr TypeDroitsGroupeUtilisateurs MasqueElementairesModif = EnsembleDroits("1..106, 110..142");
constexpr TypeDroitsGroupeUtilisateurs MasqueTransversauxAdmin =
    EnsembleDroits("1..118, 120..128, 133, 136..137, 139..140, 142..159, 162..170, 176..187");
constexpr TypeDroitsGroupeUtilisateurs MasqueTransversauxModif =
    EnsembleDroits("1..118, 120..125, 127, 133..134, 136..137, 139..140, 142..144, 146..159, 162..170, 176..187");
constexpr TypeDroitsGroupeUtilisateurs MasqueElementairesConsult = EnsembleDroits(
    "1..2, 6..28, 47..52, 59..61, 68..71, 78..81, 97, 116..119, 124, 128..129, 134..135, 139");
constexpr TypeDroitsGroupeUtilisateurs MasqueTransversauxConsult = EnsembleDroits("1..7, 31, 46..48, 62..67, 80, 89..116, 132..133, 135..136, "
                                                       "138..139, 142..144, 146, 157..159, 162..164, 166, 177..178, "
                                                       "181..184");
constexpr TypeDroitsGroupeUtilisateurs ToujoursElementaires = EnsembleDroits("152..255");
constexpr TypeDroitsGroupeUtilisateurs ToujoursTransversaux = EnsembleDroits("188..255");

const TDefautsNiveauTlx& DefautsDuNiveau(TypeGenreAutorisation AAutorisation) {
    switch (AAutorisation) {
    case GA_Admin: return DefautAdmin;
    case GA_Consult: return DefautConsult;
    default: return DefautModif;
    }
}

void AppliquerDefautsTlx(TypeDroitsFonctionnelsTlx& ADroits, const TDefautsNiveauTlx& ADefauts) {
    ADroits.FDFElementaires = ADefauts.Elementaires;
    ADroits.FDFTransversaux = ADefauts.Transversaux;
    ADroits.FNbSemainesAvant = ADroits.FNbSemainesAvantModif = ADefauts.Avant;
    ADroits.FNbSemainesApres = ADroits.FNbSemainesApresModif = ADefauts.Apres;
}

void EcrireMotDroitsTlx(uint8_t* ADestination, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) ADestination[i] = uint8_t(AValeur >> (8 * i));
}

uint32_t LireMotDroitsTlx(const uint8_t* ASource) {
    return uint32_t(ASource[0]) | uint32_t(ASource[1]) << 8 | uint32_t(ASource[2]) << 16 | uint32_t(ASource[3]) << 24;
}

} // namespace

void TypeDroitsFonctionnelsTlx::Clear() {
    *this = TypeDroitsFonctionnelsTlx{};
}

void TypeDroitsFonctionnelsTlx::RemplirParDefaut(TypeGenreAutorisation AAutorisation) {
    AppliquerDefautsTlx(*this, DefautsDuNiveau(AAutorisation));
}

void TypeDroitsFonctionnelsTlx::RemplirParDefautProf() {
    AppliquerDefautsTlx(*this, DefautProf);
}

void TypeDroitsFonctionnelsTlx::RemplirParDefaut(int32_t) {
    RemplirParDefautProf();
}

void TypeDroitsFonctionnelsTlx::Filtrer(TypeGenreAutorisation AAutorisation) {
    switch (AAutorisation) {
    case GA_Admin:
        FDFElementaires *= MasqueElementairesModif;
        FDFTransversaux *= MasqueTransversauxAdmin;
        break;
    case GA_Consult:
        FDFElementaires *= MasqueElementairesConsult;
        FDFTransversaux *= MasqueTransversauxConsult;
        break;
    default:
        FDFElementaires *= MasqueElementairesModif;
        FDFTransversaux *= MasqueTransversauxModif;
        break;
    }
    FDFElementaires += ToujoursElementaires;
    FDFTransversaux += ToujoursTransversaux;
}

void TypeDroitsFonctionnelsTlx::VersFormatMemoire(TypeGenreAutorisation AAutorisation, TBytes& AOctets) {
    Filtrer(AAutorisation);
    AOctets.assign(TailleFormatMemoire, 0);
    std::memcpy(AOctets.data(), FDFElementaires.Data(), 32);
    std::memcpy(AOctets.data() + 32, FDFTransversaux.Data(), 32);
    EcrireMotDroitsTlx(AOctets.data() + 64, FNbSemainesAvant);
    EcrireMotDroitsTlx(AOctets.data() + 68, FNbSemainesApres);
    EcrireMotDroitsTlx(AOctets.data() + 72, FNbSemainesAvantModif);
    EcrireMotDroitsTlx(AOctets.data() + 76, FNbSemainesApresModif);
}

bool TypeDroitsFonctionnelsTlx::DepuisFormatMemoire(TypeGenreAutorisation AAutorisation, const TBytes& AOctets) {
    const bool lisible = AOctets.size() == TailleFormatMemoire || AOctets.size() == TailleFormatMemoireAncien;
    Clear();
    if (lisible) {
        std::memcpy(FDFElementaires.Data(), AOctets.data(), 32);
        std::memcpy(FDFTransversaux.Data(), AOctets.data() + 32, 32);
        FNbSemainesAvant = LireMotDroitsTlx(AOctets.data() + 64);
        FNbSemainesApres = LireMotDroitsTlx(AOctets.data() + 68);
        const bool ancien = AOctets.size() == TailleFormatMemoireAncien;
        FNbSemainesAvantModif = ancien ? FNbSemainesAvant : LireMotDroitsTlx(AOctets.data() + 72);
        FNbSemainesApresModif = ancien ? FNbSemainesApres : LireMotDroitsTlx(AOctets.data() + 76);
    }
    Filtrer(AAutorisation);
    return lisible;
}

bool TypeDroitsFonctionnelsTlx::EstEgalA(const TypeDroitsFonctionnelsTlx& AAutre) const {
    return FDFElementaires == AAutre.FDFElementaires && FDFTransversaux == AAutre.FDFTransversaux &&
           FNbSemainesAvant == AAutre.FNbSemainesAvant && FNbSemainesApres == AAutre.FNbSemainesApres &&
           FNbSemainesAvantModif == AAutre.FNbSemainesAvantModif && FNbSemainesApresModif == AAutre.FNbSemainesApresModif;
}

void TypeDroitsFonctionnelsTlx::AdapteSPR() {
    FDFElementaires += EnsembleDroits("107..109");
    FDFTransversaux += EnsembleDroits("119, 129..132, 135, 138, 141, 160..161");
}

void TypeDroitsFonctionnelsTlx::AdapteAPrefsConfondus() {
    FDFTransversaux.Exclude(146);
}

void TypeDroitsFonctionnelsTlx::AdapteAEnModeExclusif() {
    FDFTransversaux -= EnsembleDroits("52..61, 147..149");
}

void TypeDroitsFonctionnelsTlx::AdapteAFonctionnalitesConsult(const TypeFonctionnalitesConsultTlx& F) {
    auto retirerT = [this](std::string_view ADroits) { FDFTransversaux -= EnsembleDroits(ADroits); };
    auto retirerE = [this](std::string_view ADroits) { FDFElementaires -= EnsembleDroits(ADroits); };
    if (!F.FStructuresTRMD) retirerT("46..48");
    if (!F.FConseils) retirerT("31");
    if (!F.FAvecRencontre) retirerT("1..7");
    if (!F.FImpression) retirerT("142..144, 181");
    if (!F.FAccesCourrierSMS) retirerT("63..64, 158..159");
    if (F.FAbsences) {
        if (!F.FAvecMotifAbsProf) retirerE("117..119");
        if (!F.FAvecOngletProf) retirerT("90..92, 95, 99, 106, 114");
        if (!F.FAvecBilanTlx) retirerT("101..104");
        if (FDFTransversaux.Contains(94) && F.FNbSemainesAvant != 52 && F.FNbSemainesApres != 52) {
            FDFTransversaux.Exclude(94);
            FNbSemainesAvant = F.FNbSemainesAvant;
            FNbSemainesApres = F.FNbSemainesApres;
        }
    } else {
        retirerT("82..116, 166..167, 170, 177..179, 182..187");
        retirerE("116..127");
        FNbSemainesAvant = 0;
        FNbSemainesApres = 0;
    }
    if (!F.FServices) retirerE("22, 52");
    if (!F.FAvecVSProf) retirerE("19..21");
    if (!F.FDonneesPersonnellesProf) retirerE("16, 19, 135");
    if (!F.FDonneesPersonnellesEleve) retirerE("61, 129");
}
