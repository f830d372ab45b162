#pragma once
// What the document-service tests share: a school base over a real file, its external-file
// configuration (kinds 1, 7, 8 and 10, the people's photos, under "<base>.fichiers", kind 8 purged
// of obsolete files; or the kinds a test names), a base control whose journal the test switches, and the document services
// registered in the base's own list of proxies. The class descriptors are defined in
// ServiceFichierExterne_test.cpp.

#include "data/persistence/NetBase.h"
#include "foundation/serialisation/Resultat.h"
#include "server/results/ResultatsStandards.h"
#include "services/documents/CablageServicesDocuments.h"
#include "services/documents/ServiceFichierExterne.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/documents/ServiceRapportDImport.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

// A kind of the test store: its number, its folder under the root, its options.
struct TGenreDocumentsEssai {
    uint32_t Genre;
    String SousRepertoire;
    TypeOptionsGenreFichierExterne Options = {};
};

class TConfigurationDocumentsEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
    TLX_CLASS(TConfigurationDocumentsEssai, TObjetInterfacable)
    TLX_INTERFACES(IConfigurationFichierExterne)
public:
    // The documents' kinds by default.
    TConfigurationDocumentsEssai() : TConfigurationDocumentsEssai(GenresParDefaut()) {}
    explicit TConfigurationDocumentsEssai(std::vector<TGenreDocumentsEssai> AGenres)
        : TObjetInterfacable(true), FGenresVoulus(std::move(AGenres)) {}
    void Initialiser(const String& AChemin) override {
        FPrincipal = AChemin + u".fichiers";
        FGenres.clear();
        for (const TGenreDocumentsEssai& g : FGenresVoulus) {
            auto infos = std::make_unique<TInfosGenreFichierExterne>();
            infos->Genre = g.Genre;
            infos->RepertoireRacinePrincipal = FPrincipal;
            infos->SousRepertoireGenre = g.SousRepertoire;
            infos->Options = g.Options;
            FGenres.push_back(std::move(infos));
        }
    }
    String GetRepertoirePrincipal() override { return FPrincipal; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override {
        for (auto& g : FGenres)
            if (g->Genre == AGenre) return g.get();
        return nullptr;
    }
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override {
        AGenres.clear();
        for (auto& g : FGenres) AGenres.push_back(g.get());
    }
    static std::vector<TGenreDocumentsEssai> GenresParDefaut() {
        return {{1, u"Documents"},
                {7, u"Etablissement"},
                {8, u"Rapports", {OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes}},
                {10, u"Photos"}};
    }

private:
    std::vector<TGenreDocumentsEssai> FGenresVoulus;
    String FPrincipal;
    std::vector<std::unique_ptr<TInfosGenreFichierExterne>> FGenres;
};

class TInstanciateurDocumentsEssai : public TInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurDocumentsEssai, TInstanciateurConfigurationFichierExterne)
public:
    TInstanciateurDocumentsEssai() : TInstanciateurDocumentsEssai(TConfigurationDocumentsEssai::GenresParDefaut()) {}
    explicit TInstanciateurDocumentsEssai(std::vector<TGenreDocumentsEssai> AGenres)
        : TInstanciateurConfigurationFichierExterne(nullptr), FGenres(std::move(AGenres)) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override {
        AConfiguration = new TConfigurationDocumentsEssai(FGenres);
    }

private:
    std::vector<TGenreDocumentsEssai> FGenres;
};

// Whether the base journals its changes (no rollback copies then), as the test says.
class TControleBaseDocumentsEssai : public TObjetInterfacable, public virtual IControleBase {
    TLX_CLASS(TControleBaseDocumentsEssai, TObjetInterfacable)
    TLX_INTERFACES(IControleBase)
public:
    TControleBaseDocumentsEssai() : TObjetInterfacable(true) {}
    bool GetJournalActif() override { return JournalActif; }
    void SetJournalActif(bool AValeur) override { JournalActif = AValeur; }
    bool GetCommandesActives() override { return true; }
    void SetCommandesActives(bool) override {}
    bool JournalActif = false;
};

inline std::string LireFichierDocumentsEssai(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void EcrireFichierDocumentsEssai(const std::filesystem::path& AChemin, const std::string& AContenu) {
    std::filesystem::create_directories(AChemin.parent_path());
    std::ofstream(AChemin, std::ios::binary) << AContenu;
}

inline std::unique_ptr<TFluxSerialisable> FluxDocumentsEssai(const std::string& AContenu) {
    auto flux = std::make_unique<TFluxSerialisable>();
    if (!AContenu.empty()) flux->WriteBuffer(AContenu.data(), int32_t(AContenu.size()));
    flux->SetPosition(0);
    return flux;
}

inline std::string ContenuDocumentsEssai(TStream& AFlux) {
    std::string s(size_t(AFlux.Size()), '\0');
    AFlux.SetPosition(0);
    if (!s.empty()) AFlux.ReadBuffer(s.data(), int32_t(s.size()));
    return s;
}

// Whether the operation raised a result saying the base's context forbids it.
inline bool EstContexteIncorrectDocumentsEssai(const std::function<void()>& AOperation) {
    try {
        AOperation();
    } catch (EResultat& e) {
        ComPtr<IResultat> r;
        e.GetResultat(r);
        return ObjetDe<TResultatBaseContexteIncorrect>(r.get()) != nullptr;
    }
    return false;
}

// A school base in a folder of its own with its document services.
struct TBaseDocumentsEssai {
    TBaseDocumentsEssai() {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Fichiers()->SetInstanciateurConfiguration(Instanciateur.get());
        Fichiers()->InitialiserConfiguration(Dossier.Nom("ecole"));
        // The base's own list: its transactions are real, not a client's simulations.
        Couple.Net->SetListeServicesPropre(Liste.get());
        Couple.BaseXi->SetListeServices(Liste.get());
        CreerServicesDocuments(Liste.get(), Couple.BaseXi.get(), Controle.get());
        GetServiceFichierExterne(Liste.get(), Store);
        GetServiceInformationBase(Liste.get(), Journal);
        GetServiceRapportDImport(Liste.get(), Rapports);
    }
    ~TBaseDocumentsEssai() {
        Store = nullptr;
        Journal = nullptr;
        Rapports = nullptr;
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    TXiFichierExterne* Fichiers() const { return Couple.BaseXi->FichiersExternes; }
    std::filesystem::path Racine(uint32_t AGenre) const {
        return std::filesystem::path(ToUtf8(Fichiers()->GetRepertoireRacine(AGenre)));
    }
    std::filesystem::path Principal() const { return std::filesystem::path(Dossier.Chemin) / "ecole.fichiers"; }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{new TInstanciateurDocumentsEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
    ComPtr<IServiceFichierExterne> Store;
    ComPtr<IServiceInformationBase> Journal;
    ComPtr<IServiceRapportDImport> Rapports;
};
