#include "users/ConvertisseursDroits.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/InitProc.h"

#include <algorithm>
#include <cstring>
#include <string_view>

TLX_CLASS_IMPL(TConvertisseurDroitBUDeBRV)
TLX_CLASS_IMPL(TConvertisseurDroitProfDeTlx)

namespace {

// The marks product's sets by level.
constexpr TypeDroitsGroupeUtilisateurs DefautVarentaAdmin = EnsembleDroits("1..255");
constexpr TypeDroitsGroupeUtilisateurs DefautVarentaModif = EnsembleDroits("1..115, 140..178");
constexpr TypeDroitsGroupeUtilisateurs DefautVarentaConsult = EnsembleDroits("140..178, 220..237");

const TypeDroitsGroupeUtilisateurs& DefautVarenta(TypeGenreAutorisation AAutorisation) {
    switch (AAutorisation) {
    case GA_Admin: return DefautVarentaAdmin;
    case GA_Modif: return DefautVarentaModif;
    default: return DefautVarentaConsult;
    }
}

const TypeDroitsGroupeUtilisateurs& MasqueVarenta(TypeGenreAutorisation AAutorisation) {
    return AAutorisation == GA_Admin || AAutorisation == GA_Modif ? DefautVarentaModif : DefautVarentaConsult;
}

// The named groups of the marks product, before the level's mask. "CPE" holds every right of
// the marks product's Boolean form but ten, and the rights that carry its two week counts
// (223 to 234), both at their largest, as the full set gives them.
struct TGroupeNommeVarenta {
    std::u16string_view Nom;
    TypeDroitsGroupeUtilisateurs Droits;
};
constexpr TGroupeNommeVarenta GroupesNommesVarenta[] = {
    {u"CPE", EnsembleDroits("1..14, 16, 18..21, 23..29, 31..43, 47..115, 140..152, 154..161, 164..178, 220..237")},
    {u"Surveillants", EnsembleDroits("24, 157..158")},
    {u"Conseillers d'orientation", EnsembleDroits("21, 27..28, 34, 145, 149..150, 152, 154..155, 157..158, 160..161, 164")},
    {u"Infirmier(e)", EnsembleDroits("58, 76, 140, 145, 148, 164")},
    {u"Conseil de classe", EnsembleDroits("61..71")},
    {u"Encadrement social", EnsembleDroits("27, 145, 149..150, 152, 154..155, 157..158, 164")},
    {u"Divers", EnsembleDroits("24")},
};

// Renumbering of a marks-product set stored before 3.0: the image of each old right, by table.
using TImageDroit = std::vector<uint8_t>;

TImageDroit ImageTable1(int n) {
    if (n >= 1 && n <= 16) return {uint8_t(n)};
    if (n == 17) return {17, 84, 85, 86};
    if (n >= 18 && n <= 36) return {uint8_t(n)};
    if (n == 37) return {177};
    if (n >= 38 && n <= 73) return {uint8_t(n - 1)};
    if (n == 74) return {73, 80, 81, 82, 83, 169, 172};
    if (n == 75) return {74, 171};
    if (n == 76) return {75, 170};
    if (n >= 77 && n <= 81) return {uint8_t(n - 1)};
    if (n >= 90 && n <= 93) return {uint8_t(n + 50)};
    if (n == 94) return {144};
    if (n == 95 || n == 96) return {uint8_t(n + 50)};
    if (n >= 97 && n <= 114) return {uint8_t(n + 50)};
    if (n >= 120 && n <= 134) return {uint8_t(n + 100)};
    if (n == 149) return {165, 166, 167, 235};
    return {};
}

TImageDroit ImageTable2(int n) {
    if (n >= 1 && n <= 36) return {uint8_t(n)};
    if (n == 37) return {177};
    if (n >= 38 && n <= 73) return {uint8_t(n - 1)};
    switch (n) {
    case 74: return {168};
    case 75: return {73};
    case 76: return {74};
    case 82: return {169};
    case 83: return {80};
    case 84: return {170};
    case 85: return {171};
    case 86: return {81};
    case 87: return {172};
    case 88: return {82};
    case 89: return {83};
    case 94: return {178};
    case 95: return {88};
    case 96: return {89};
    default: break;
    }
    if (n >= 77 && n <= 81) return {uint8_t(n - 2)};
    if (n >= 90 && n <= 93) return {uint8_t(n - 6)};
    if (n >= 140 && n <= 167) return {uint8_t(n)};
    if (n >= 220 && n <= 235) return {uint8_t(n)};
    return {};
}

TImageDroit ImageTable3(int n) {
    if (n >= 1 && n <= 36) return {uint8_t(n)};
    if (n == 37) return {177};
    if (n >= 38 && n <= 73) return {uint8_t(n - 1)};
    if (n >= 74 && n <= 88) return {uint8_t(n - 1)};
    switch (n) {
    case 89: return {178};
    case 94: return {92};
    case 95: return {93};
    case 96: return {94};
    default: break;
    }
    if (n >= 90 && n <= 93) return {uint8_t(n - 2)};
    if (n >= 97 && n <= 111) return {uint8_t(n - 2)};
    if (n >= 140 && n <= 176) return {uint8_t(n)};
    if (n >= 220 && n <= 235) return {uint8_t(n)};
    return {};
}

TypeDroitsGroupeUtilisateurs RenumeroterVarenta(const TypeDroitsGroupeUtilisateurs& AAncien, TImageDroit (*AImage)(int),
                                         const TypeDroitsGroupeUtilisateurs& AToujours) {
    TypeDroitsGroupeUtilisateurs resultat = AToujours;
    for (uint8_t droit : AAncien)
        for (uint8_t image : AImage(droit)) resultat.Include(image);
    return resultat;
}

void ConvertirVarenta(const TypeVersion& AVersion, TBytes& ADroits) {
    if (!(AVersion < TypeVersion({3, 0}))) return;
    const TypeVersion v(AVersion, 4);
    const uint8_t quatrieme = v.Numeros[3];
    const TypeDroitsGroupeUtilisateurs ancien = EnsembleDroitsVarenta(ADroits);
    const bool avant2 = v < TypeVersion({2});
    if (avant2 && quatrieme >= 7 && quatrieme <= 10)
        ADroits = OctetsDroitsVarenta(RenumeroterVarenta(ancien, &ImageTable1, EnsembleDroits("87")));
    else if (!avant2 && quatrieme == 0)
        ADroits = OctetsDroitsVarenta(RenumeroterVarenta(ancien, &ImageTable2, EnsembleDroits("100..103")));
    else if (!avant2 && quatrieme == 1)
        ADroits = OctetsDroitsVarenta(RenumeroterVarenta(ancien, &ImageTable3, {}));
}

// The steps that bring this product's group rights up to date (transversal rights only).
void EtapeGroupeA(TypeDroitsFonctionnelsTlx& D) {
    auto& t = D.FDFTransversaux;
    if (!t.Contains(80)) t -= EnsembleDroits("81, 167, 177");
    else if (t.Contains(89)) t.Include(177);
    if (t.Contains(81) && t.Contains(177)) t.Include(167);
    else t.Exclude(167);
    t -= EnsembleDroits("168..169");
}

void EtapeGroupeB(TypeDroitsFonctionnelsTlx& D, TypeGenreAutorisation AAutorisation) {
    auto& t = D.FDFTransversaux;
    if (!t.Contains(89)) t -= EnsembleDroits("178..179");
    else if (!t.Contains(88)) t.Exclude(179);
    if (D.FDFElementaires.Contains(66)) t += EnsembleDroits("168..169");
    if (AAutorisation == GA_Admin) t += EnsembleDroits("126, 128");
}

void EtapeGroupeC(TypeDroitsFonctionnelsTlx& D) {
    if (D.FDFTransversaux.Contains(87)) D.FDFTransversaux.Include(170);
}

void EtapeGroupeD(TypeDroitsFonctionnelsTlx& D) {
    auto& t = D.FDFTransversaux;
    if (!t.Contains(162)) t -= EnsembleDroits("80..81");
    if (!t.Contains(142)) t.Exclude(181);
    if (!t.Contains(89)) t -= EnsembleDroits("182..187");
    else if (!t.Contains(87)) t -= EnsembleDroits("185..187");
}

void ConvertirTlx(const TypeVersion& AVersion, TBytes& ADroits, TypeGenreAutorisation AAutorisation) {
    TypeDroitsFonctionnelsTlx droits;
    if (AVersion < TypeVersion({2})) {
        droits.RemplirParDefaut(AAutorisation);
        droits.VersFormatMemoire(AAutorisation, ADroits);
        return;
    }
    droits.DepuisFormatMemoire(AAutorisation, ADroits);
    const int etape = AVersion < TypeVersion({3, 0, 0, 1})   ? 0
                      : AVersion < TypeVersion({3, 0, 0, 2}) ? 1
                      : AVersion < TypeVersion({3, 0, 2, 0}) ? 2
                      : AVersion < TypeVersion({3, 0, 3, 1}) ? 3
                                                             : 4;
    if (etape <= 0) EtapeGroupeA(droits);
    if (etape <= 1) EtapeGroupeB(droits, AAutorisation);
    if (etape <= 2) EtapeGroupeC(droits);
    if (etape <= 3) EtapeGroupeD(droits);
    droits.VersFormatMemoire(AAutorisation, ADroits);
}

// The steps that bring a teacher profile's rights up to date.
void EtapeProfP(TypeDroitsFonctionnelsTlx& D) {
    auto& t = D.FDFTransversaux;
    if (!t.Contains(80)) t -= EnsembleDroits("81, 167");
    else if (t.Contains(89)) t.Include(177);
    if (t.Contains(81)) {
        t.Exclude(81);
        if (t.Contains(177)) t.Include(167);
    }
    t -= EnsembleDroits("168..169");
}

void EtapeProfQ(TypeDroitsFonctionnelsTlx& D) {
    auto& t = D.FDFTransversaux;
    if (t.Contains(89)) t.Exclude(179);
    else t -= EnsembleDroits("178..179");
}

void EtapeProfS(TypeDroitsFonctionnelsTlx& D) {
    auto& t = D.FDFTransversaux;
    if (!t.Contains(162)) t -= EnsembleDroits("80..81");
    if (!t.Contains(142)) t.Exclude(181);
    if (t.Contains(89)) t.Exclude(185);
    else t -= EnsembleDroits("182..187");
    if (t.Contains(168)) t.Include(169);
}

// The application installs the converters when it initialises.
TInitProc g_initProcPrecedentConvertisseursDroits = nullptr;

void InitialiserConvertisseursDroits() {
    if (g_initProcPrecedentConvertisseursDroits) g_initProcPrecedentConvertisseursDroits();
    InstallerConvertisseursDroits();
}

struct TInitialisationConvertisseursDroits {
    TInitialisationConvertisseursDroits() {
        g_initProcPrecedentConvertisseursDroits = InitProc;
        InitProc = &InitialiserConvertisseursDroits;
    }
} g_initialisationConvertisseursDroits;

} // namespace

TypeDroitsGroupeUtilisateurs EnsembleDroitsVarenta(const TBytes& ADroits) {
    TypeDroitsGroupeUtilisateurs s;
    std::memcpy(s.Data(), ADroits.data(), std::min(ADroits.size(), sizeof s));
    return s;
}

TBytes OctetsDroitsVarenta(const TypeDroitsGroupeUtilisateurs& ADroits) {
    return TBytes(ADroits.Data(), ADroits.Data() + sizeof ADroits);
}

// The user base's converter --------------------------------------------------------------------------

void TConvertisseurDroitBUDeBRV::DroitsParDefaut(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation,
                                                 TBytes& ADroits) {
    if (AProduit == PVQ_TLX) {
        TypeDroitsFonctionnelsTlx droits;
        droits.RemplirParDefaut(AAutorisation);
        droits.VersFormatMemoire(AAutorisation, ADroits);
    } else if (AProduit == PVQ_VARENTA) {
        ADroits = OctetsDroitsVarenta(DefautVarenta(AAutorisation));
    }
}

void TConvertisseurDroitBUDeBRV::DroitsParDefautDeGroupe(TypeProduitVeltrane AProduit,
                                                         TypeGenreAutorisation AAutorisation, TBytes& ADroits,
                                                         const String& ANom) {
    ADroits.clear();
    if (AProduit == PVQ_TLX) {
        TypeDroitsFonctionnelsTlx droits;
        droits.RemplirParDefaut(AAutorisation);
        const bool modification = ANom == String(RS_NomGroupeModification);
        if (modification || ANom == String(RS_NomGroupeConsultation)) {
            droits.FDFElementaires = modification
                                         ? EnsembleDroits("1..18, 23..38, 40..44, 46..51, 53..99, 102..106, 110, "
                                                          "112..113, 115..139")
                                         : EnsembleDroits("1, 6..18, 26..28, 47..51, 59..60, 68..71, 78..81, 97, "
                                                          "116..119, 124, 128, 134..135, 139");
            droits.FDFTransversaux =
                modification ? EnsembleDroits("52..67, 80..83, 87..98, 108..116, 133, 136..137, 139, 142..144, "
                                              "146..159, 162..170, 177..187")
                             : EnsembleDroits("65..67, 80, 89..98, 108..116, 133, 136, 139, 142..144, 146, 162..164, "
                                              "166, 177..178, 181..184");
            droits.FNbSemainesAvant = droits.FNbSemainesApres = 52;
            droits.FNbSemainesAvantModif = droits.FNbSemainesApresModif = 52;
        }
        droits.VersFormatMemoire(AAutorisation, ADroits);
    } else if (AProduit == PVQ_VARENTA) {
        TypeDroitsGroupeUtilisateurs droits = DefautVarenta(AAutorisation);
        for (const TGroupeNommeVarenta& groupe : GroupesNommesVarenta)
            if (ANom == groupe.Nom) droits = groupe.Droits * MasqueVarenta(AAutorisation);
        ADroits = OctetsDroitsVarenta(droits);
    }
}

void TConvertisseurDroitBUDeBRV::AdapterDroits(TypeProduitVeltrane AProduit, TypeGenreAutorisation AAutorisation,
                                               TBytes& ADroits, const TBytes& ASource) {
    if (AProduit == PVQ_TLX) {
        TypeDroitsFonctionnelsTlx droits;
        droits.DepuisFormatMemoire(AAutorisation, ASource);
        droits.VersFormatMemoire(AAutorisation, ADroits);
    } else if (AProduit == PVQ_VARENTA) {
        ADroits = OctetsDroitsVarenta(EnsembleDroitsVarenta(ASource) * MasqueVarenta(AAutorisation));
    } else {
        ADroits = ASource;
    }
}

void TConvertisseurDroitBUDeBRV::ConvertirDroits(TypeProduitVeltrane AProduit, const TypeVersion& AVersion,
                                                 TBytes& ADroits, const TypeGroupeUtilisateurs& AGroupe) {
    if (AProduit == PVQ_TLX)
        ConvertirTlx(AVersion, ADroits, AGroupe.Autorisations);
    else if (AProduit == PVQ_VARENTA)
        ConvertirVarenta(AVersion, ADroits);
}

// The teacher profiles' converter ----------------------------------------------------------------------

void TConvertisseurDroitProfDeTlx::DroitsParDefautProf(int32_t, TBytes& ADroits) {
    TypeDroitsFonctionnelsTlx droits;
    droits.RemplirParDefautProf();
    droits.VersFormatMemoire(GA_Modif, ADroits);
}

void TConvertisseurDroitProfDeTlx::ConvertirDroitsProf(const TypeVersion& AVersion, const TBytes& ADroits,
                                                       TBytes& AResultat) {
    const int premiere = AVersion < TypeVersion({16, 0, 2, 4})   ? 0
                         : AVersion < TypeVersion({20, 0, 0, 0}) ? 1
                         : AVersion < TypeVersion({22, 0, 0, 0}) ? 2
                         : AVersion < TypeVersion({22, 0, 1, 1}) ? 3
                                                                 : 4;
    AResultat = ADroits;
    static constexpr void (*etapes[4])(TypeDroitsFonctionnelsTlx&) = {
        &EtapeProfP, &EtapeProfQ, [](TypeDroitsFonctionnelsTlx&) {}, &EtapeProfS};
    for (int etape = premiere; etape < 4; ++etape) {
        TypeDroitsFonctionnelsTlx droits;
        droits.DepuisFormatMemoire(GA_Modif, AResultat);
        etapes[etape](droits);
        droits.VersFormatMemoire(GA_Modif, AResultat);
    }
}

// Registration ------------------------------------------------------------------------------------------

void InstallerConvertisseursDroits() {
    if (!GetConversionDroitBUDeBRV())
        TSingletonDictionnaireExtensions::AjouterExtension(
            IConversionDroitBUDeBRV::IID, static_cast<IConversionDroitBUDeBRV*>(new TConvertisseurDroitBUDeBRV));
    if (!GetConversionDroitProfDeTlx())
        TSingletonDictionnaireExtensions::AjouterExtension(
            IConversionDroitProfDeTlx::IID, static_cast<IConversionDroitProfDeTlx*>(new TConvertisseurDroitProfDeTlx));
}

ComPtr<IConversionDroitBUDeBRV> GetConversionDroitBUDeBRV() {
    return ExtensionDe<IConversionDroitBUDeBRV>();
}

ComPtr<IConversionDroitProfDeTlx> GetConversionDroitProfDeTlx() {
    return ExtensionDe<IConversionDroitProfDeTlx>();
}
