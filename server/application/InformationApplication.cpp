#include "server/application/InformationApplication.h"

#include "data/settings/ParametresBrv.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/files/Path.h"
#include "foundation/text/ChainesRessources.h"
#include "host/ParametresProcessus.h"
#include "platform/KnownFolders.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <iterator>

TLX_CLASS_IMPL(TInformationApplication)
TLX_CLASS_IMPL(TInformationApplicationCustomBrv)

namespace {

TLX_RESOURCESTRING(InformationApplication, RS_Serveur, u"Serveur")
TLX_RESOURCESTRING(InformationApplication, RS_Client, u"Client")
TLX_RESOURCESTRING(InformationApplication, RS_Relais, u"Relais")
TLX_RESOURCESTRING(InformationApplication, RS_Monoposte, u"Monoposte")
TLX_RESOURCESTRING(InformationApplication, RS_AdministrationServeur, u"Administration Serveur")

String NomCourt(TypeProduitVeltrane AProduit) {
    switch (AProduit) {
    case PVQ_BRIVEL:
        return u"BRIVEL";
    case PVQ_TLX:
        return u"TLX";
    case PVQ_VARENTA:
        return u"VARENTA";
    default:
        return {};
    }
}

// The word that, before the short name, names the kind of program in every product that has it.
String MotAvant(TypeProduitVeltrane AProduit, TypeInfoBaseTypeApplication AGenre) {
    switch (AGenre) {
    case IBTA_Serveur:
        return RS_Serveur;
    case IBTA_Relais:
        return RS_Relais;
    case IBTA_Client:
        return AProduit == PVQ_BRIVEL ? String() : String(RS_Client);
    default:
        return {};
    }
}

// The word that follows the short name.
String MotApres(TypeProduitVeltrane AProduit, TypeInfoBaseTypeApplication AGenre) {
    if (AProduit == PVQ_BRIVEL) return {};
    if (AGenre == IBTA_Monoposte) return RS_Monoposte;
    if (AGenre == IBTA_ClientAdministration && AProduit == PVQ_VARENTA) return RS_AdministrationServeur;
    return {};
}

// The published majors of the products whose numbering has gaps.
std::vector<int32_t> MajeuresPubliees(TypeProduitVeltrane AProduit) {
    std::vector<int32_t> r;
    auto ajouter = [&](int32_t ADe, int32_t AA) {
        for (int32_t i = ADe; i <= AA; ++i) r.push_back(i);
    };
    if (AProduit == PVQ_TLX) {
        ajouter(1, 16);
        ajouter(20, 20);
        ajouter(22, 30);
    } else if (AProduit == PVQ_VARENTA) {
        ajouter(1, 12);
        ajouter(21, 30);
    }
    return r;
}

String TexteVersionBrv(const TypeVersion& AVersion, int32_t ANombre, uint32_t AFlags,
                       TypeProduitVeltrane AProduit, const String& ANomCourt, const String& ANomLong) {
    const TypeVersion version(AVersion, std::max(ANombre, 1));
    if (ANombre != 0 && AProduit == PVQ_VARENTA && version.VersionMajeure() <= 8)
        return u"VARENTA " + version.EnChaine(u".");
    String r = (AFlags & TexteVersionSansNom)   ? String()
               : (AFlags & TexteVersionNomLong) ? ANomLong
                                                : ANomCourt;
    if (GetPaysDistribution() == BELGIQUE) r += u" - be";
    if (GetPaysDistribution() == SUISSE) r += u" - ch";
    if (ANombre != 0)
        r += u" " + TInformationApplicationCustomBrv::TexteAnnee(AProduit, version.VersionMajeure());
    if (ANombre > 1) r += u" - " + version.EnChaine(u".", 1);
    return r;
}

} // namespace

TInformationApplication::TInformationApplication(const String& ASousRepertoire, bool ADrapeau,
                                                 TypeInfoBaseTypeApplication AGenre,
                                                 TypeProduitVeltrane AProduit)
    : TObjetInterfacable(true), FGenreProgramme(AGenre), FSousRepertoire(ASousRepertoire),
      FCodeLangue(CodePaysDistribution()), FProduit(AProduit), FDrapeau(ADrapeau) {
    NomsProduit(FProduit, FGenreProgramme, FNomProduitCourt, FNomProduitLong);
}

void TInformationApplication::Completer() {
    GetVersionProduit(FVersion, FAnnee, FNomApplication);
    FTitre = FNomProduitCourt + u" " + FAnnee;
    std::lock_guard verrou(FVerrouTextesVersion);
    FTextesVersion.clear();
}

void TInformationApplication::NomsProduit(TypeProduitVeltrane AProduit, TypeInfoBaseTypeApplication AGenre,
                                          String& ANomCourt, String& ANomLong) {
    ANomCourt = NomCourt(AProduit);
    ANomLong.clear();
    if (ANomCourt.empty()) return;
    if (AProduit == PVQ_VARENTA && AGenre == IBTA_Kelvora) {
        ANomCourt = ANomLong = u"Kelvora";
    } else if (AGenre == IBTA_NonDefini) {
        ANomLong = ANomCourt;
    } else if (AGenre == IBTA_ServeurHTTP && AProduit != PVQ_TLX) {
        ANomLong = ANomCourt + u".net";
    } else if (const String avant = MotAvant(AProduit, AGenre); !avant.empty()) {
        ANomLong = avant + u" " + ANomCourt;
    } else if (const String apres = MotApres(AProduit, AGenre); !apres.empty()) {
        ANomLong = ANomCourt + u" " + apres;
    }
}

int32_t TInformationApplication::VersionMajeureVoisine(TypeProduitVeltrane AProduit, int32_t AMajeure,
                                                       int32_t APas) {
    if (AProduit == PVQ_BRIVEL) return AMajeure + APas > 0 ? AMajeure + APas : 1;
    const std::vector<int32_t> majeures = MajeuresPubliees(AProduit);
    const auto trouvee = std::find(majeures.begin(), majeures.end(), AMajeure);
    if (trouvee == majeures.end()) return AMajeure;
    const int64_t rang = int64_t(trouvee - majeures.begin()) + APas;
    return rang >= 0 && rang < int64_t(majeures.size()) ? majeures[size_t(rang)] : AMajeure;
}

String TInformationApplication::TexteVersion(const TypeVersion& AVersion, int32_t ANombre, uint32_t AFlags) {
    String r =
        (FNomApplication.empty() || (AFlags & TexteVersionSansNom)) ? String() : FNomApplication + u" ";
    return r +
           TypeVersion(AVersion, std::min<int32_t>(ANombre, int32_t(AVersion.Numeros.size()))).EnChaine(u".");
}

String TInformationApplication::TexteVersionProduit(const TypeVersion& AVersion, int32_t ANombre,
                                                    TypeInfoBaseTypeApplication, TypeProduitVeltrane,
                                                    uint32_t AFlags) {
    return TexteVersion(AVersion, ANombre, AFlags);
}

String TInformationApplication::GetTexteVersion(int32_t ANombre, uint32_t AFlags) {
    std::lock_guard verrou(FVerrouTextesVersion);
    for (const TTexteVersionGarde& garde : FTextesVersion)
        if (garde.Nombre == ANombre && garde.Drapeaux == AFlags) return garde.Texte;
    String texte = TexteVersion(FVersion, ANombre, AFlags);
    FTextesVersion.push_back({ANombre, AFlags, texte});
    return texte;
}

void TInformationApplication::GetRepertoire(int32_t AGenre, int32_t ANiveau, String& AChemin, bool ACreer) {
    std::string base;
    switch (AGenre) {
    case GR_DonneesCommunes:
    case GR_DonneesUtilisateur:
        base = platform::DataFolder();
        break;
    case GR_Temporaire:
        base = CheminSysteme(TPath::CheminTemporaire());
        break;
    case GR_Configuration:
        base = platform::ConfigurationFolder();
        break;
    }
    if (base.empty()) {
        AChemin = ExtractFilePath(CheminExecutable());
        return;
    }
    AChemin = TPath::Make(CheminDeSysteme(base), u"Veltrane");
    if (ANiveau >= 1) AChemin = TPath::Make(AChemin, FNomProduitCourt);
    if (ANiveau >= 2) AChemin = TPath::Make(AChemin, FSousRepertoire);
    if (ANiveau >= 3) AChemin = TPath::Make(AChemin, TypeVersion(FVersion, 2).EnChaine(u"-"));
    if (ANiveau >= 4) AChemin = TPath::Make(AChemin, FCodeLangue);
    // A folder that cannot be created shows when the file in it is written.
    if (ACreer) platform::EnsurePrivateFolder(CheminSysteme(AChemin));
}

String TInformationApplicationCustomBrv::TexteVersion(const TypeVersion& AVersion, int32_t ANombre,
                                                      uint32_t AFlags) {
    return TexteVersionBrv(AVersion, ANombre, AFlags, FProduit, FNomProduitCourt, FNomProduitLong);
}

String TInformationApplicationCustomBrv::TexteVersionProduit(const TypeVersion& AVersion, int32_t ANombre,
                                                             TypeInfoBaseTypeApplication AGenre,
                                                             TypeProduitVeltrane AProduit, uint32_t AFlags) {
    String court, long_;
    NomsProduit(AProduit, AGenre, court, long_);
    return TexteVersionBrv(AVersion, ANombre, AFlags, AProduit, court, long_);
}

String TInformationApplicationCustomBrv::TexteAnnee(TypeProduitVeltrane AProduit, int32_t AMajeure) {
    switch (AProduit) {
    case PVQ_TLX:
        if (AMajeure >= 0 && AMajeure <= 16) return IntToStr(AMajeure + 1994);
        if (AMajeure == 20) return u"2011";
        if (AMajeure == 22) return u"2012";
        if (AMajeure == 23 || AMajeure == 24) return u"2013";
        break;
    case PVQ_VARENTA:
        if (AMajeure < 13) return IntToStr(AMajeure + 1998);
        if (AMajeure == 21) return u"2011";
        if (AMajeure == 23) return u"2012";
        break;
    case PVQ_BRIVEL:
        if (AMajeure == 20 || AMajeure == 21) return u"2011";
        if (AMajeure == 22 || AMajeure == 23) return u"2012";
        break;
    default:
        break;
    }
    return IntToStr(AMajeure);
}
