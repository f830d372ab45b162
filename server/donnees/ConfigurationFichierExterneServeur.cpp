#include "server/donnees/ConfigurationFichierExterneServeur.h"

#include "data/settings/ParametresBrv_Propriete.h"
#include "foundation/files/Path.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "platform/FileSystem.h"
#include "platform/Processus.h"
#include "queries/schema/BaseXiBrv.h"

#include <filesystem>
#include <string>
#include <system_error>

TLX_CLASS_IMPL(TConfigurationFichierExterneBRV)
TLX_CLASS_IMPL(TInstanciateurConfigurationFichierExterneBRV)

namespace {

constexpr uint32_t cGenresConfigures[] = {1, 2, 3, 6, 7, 8, 10, 11, 12};

String Numerote(const char16_t* ANom, uint32_t N) {
    return N == 0 ? String(ANom) : TPath::Make(ANom, FromUtf8(std::to_string(N)));
}

} // namespace

TConfigurationFichierExterneBRV::TConfigurationFichierExterneBRV(TBaseXi* ABase, String ARacine)
    : TObjetInterfacable(true), FBase(ABase), FRacine(std::move(ARacine)) {}

TConfigurationFichierExterneBRV::~TConfigurationFichierExterneBRV() = default;

String TConfigurationFichierExterneBRV::SousRepertoireGenre(uint32_t AGenre, uint32_t N) {
    switch (AGenre) {
    case 1: return Numerote(u"DocJoint", N);
    case 2: return u"Courrier";
    case 3: return Numerote(u"Courriers envoyés", N);
    case 6: return Numerote(u"InternetCategorie", N);
    case 7: return Numerote(u"DocJointEtablissement", N);
    case 8: return Numerote(u"Rapports import", N);
    case 10: return Numerote(u"PHOTO", N);
    case 11: return u"Originaux";
    case 12: return Numerote(u"QUIZ", N);
    default: return String();
    }
}

String TConfigurationFichierExterneBRV::CheminGenre(const String& ARacine, uint32_t AGenre, uint32_t N) {
    const String sous = SousRepertoireGenre(AGenre, N);
    return sous.empty() ? String() : TPath::Make(ARacine, sous);
}

String TConfigurationFichierExterneBRV::RepertoireRepli() {
    const std::filesystem::path executable(platform::NomExecutable());
    return FromUtf8(executable.parent_path().string());
}

String TConfigurationFichierExterneBRV::RepertoireCategorie(const String& ACategorie) {
    if (ComPtr<IRepertoiresCategories> service = ExtensionDe<IRepertoiresCategories>()) {
        String dossier = service->RepertoireDeCategorie(ACategorie);
        if (!dossier.empty()) return dossier;
    }
    return RepertoireRepli();
}

String TConfigurationFichierExterneBRV::RepertoireRacineGenre(uint32_t AGenre) {
    switch (AGenre) {
    case 1: return RepertoireCategorie(u"DOCUMENTJOINT");
    case 2:
    case 11: return RepertoireRepli();
    case 3: return RepertoireCategorie(u"COURRIERARCHIVES");
    case 6: return RepertoireCategorie(u"InternetCategorie");
    case 7: return RepertoireCategorie(u"DocJointEtablissement");
    case 8: {
        String dossier;
        if (ComPtr<IInformationApplication> information = GetInformationApplication())
            information->GetRepertoire(GR_Configuration, 2, dossier, false);
        return dossier;
    }
    case 10: return RepertoireCategorie(u"PHOTO");
    case 12: return RepertoireCategorie(u"Quiz");
    default: return String();
    }
}

String TConfigurationFichierExterneBRV::NomCategorie(int32_t AType) {
    switch (AType) {
    case 0: return u"ELEVES";
    case 1: return u"ENSEIGNANTS";
    case 2: return u"PERSONNELS";
    default: return String();
    }
}

bool TConfigurationFichierExterneBRV::CreerRepertoires(std::initializer_list<uint32_t> AGenres) {
    const uint32_t n = NumeroBase(FBase);
    bool fait = true;
    for (uint32_t genre : AGenres) {
        const String chemin = CheminGenre(FRacine, genre, n);
        if (chemin.empty()) continue;
        // Inside the store, which is the server's account's alone: so is every folder of it.
        fait = platform::CreatePrivateFolders(ToUtf8(chemin)) && fait;
    }
    return fait;
}

uint32_t TConfigurationFichierExterneBRV::NumeroBase(TBaseXi* ABase) {
    auto* base = dynamic_cast<TBaseXiBrv*>(ABase);
    TParametresPropriete* proprietes = base ? base->ParametresPropriete() : nullptr;
    int64_t n = 0;
    if (!proprietes || !TryStrToInt64(proprietes->Valeurs().Identificateur1, n) || n <= 0 || n > 0xFFFFFFFF) return 0;
    return uint32_t(n);
}

void TConfigurationFichierExterneBRV::Initialiser(const String&) {
    FGenres.clear();
    const uint32_t n = NumeroBase(FBase);
    for (uint32_t genre : cGenresConfigures) {
        auto infos = std::make_unique<TInfosGenreFichierExterne>();
        infos->Genre = genre;
        infos->RepertoireRacinePrincipal = FRacine;
        infos->SousRepertoireGenre = SousRepertoireGenre(genre, n);
        FGenres[genre] = std::move(infos);
    }
}

TInfosGenreFichierExterne* TConfigurationFichierExterneBRV::GetInfosGenre(uint32_t AGenre) {
    const auto g = FGenres.find(AGenre);
    return g == FGenres.end() ? nullptr : g->second.get();
}

void TConfigurationFichierExterneBRV::GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) {
    AGenres.clear();
    for (auto& [genre, infos] : FGenres) AGenres.push_back(infos.get());
}

void TInstanciateurConfigurationFichierExterneBRV::CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) {
    AConfiguration = ComPtr<IConfigurationFichierExterne>(new TConfigurationFichierExterneBRV(Base(), FRacine));
    // Its kinds are there before the base's file names it.
    AConfiguration->Initialiser(String());
}
