#pragma once
// What the sent-letter tests share: the letters' base (communications, letterheads and file
// elements) with the external file store (the letters' kind 3 under "<base>.fichiers/Lettres"),
// the replacement requests' service and the sent-letter service. The configuration's class
// descriptors are defined in ServiceLettreEnvoyeeServeur_test.cpp.

#include "services/courses/ServicesSuiviRessources.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/letters/ServiceLettreEnvoyee.h"
#include "services/letters/tests/CourriersEssai.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"

#include <filesystem>
#include <memory>
#include <string>

class TConfigurationLettresEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
    TLX_CLASS(TConfigurationLettresEssai, TObjetInterfacable)
    TLX_INTERFACES(IConfigurationFichierExterne)
public:
    TConfigurationLettresEssai() : TObjetInterfacable(true) {}
    void Initialiser(const String& AChemin) override {
        FPrincipal = AChemin + u".fichiers";
        FLettres = std::make_unique<TInfosGenreFichierExterne>();
        FLettres->Genre = TServiceLettreEnvoyee::GenreFichierLettre;
        FLettres->RepertoireRacinePrincipal = FPrincipal;
        FLettres->SousRepertoireGenre = u"Lettres";
    }
    String GetRepertoirePrincipal() override { return FPrincipal; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override {
        return AGenre == TServiceLettreEnvoyee::GenreFichierLettre ? FLettres.get() : nullptr;
    }
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override { AGenres = {FLettres.get()}; }

private:
    String FPrincipal;
    std::unique_ptr<TInfosGenreFichierExterne> FLettres;
};

class TInstanciateurLettresEssai : public TInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurLettresEssai, TInstanciateurConfigurationFichierExterne)
public:
    TInstanciateurLettresEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override {
        AConfiguration = new TConfigurationLettresEssai;
    }
};

struct TBaseLettresEnvoyeesEssai : TBaseCourriersEssai {
    TBaseLettresEnvoyeesEssai() {
        TBaseXiBrv* b = Base();
        b->XiFichierExterne()->SetInstanciateurConfiguration(Instanciateur.get());
        b->XiFichierExterne()->InitialiserConfiguration(Dossier.Nom("ecole"));
        CreerServicesDocuments(Liste.get(), b, Controle.get());
        TServiceInvocable::Creer<TServiceInfosDemandeRemplacement>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceLettreEnvoyee>(Liste.get(), b);
    }

    std::filesystem::path Racine() const {
        return std::filesystem::path(ToUtf8(
            Base()->XiFichierExterne()->GetRepertoireRacine(TServiceLettreEnvoyee::GenreFichierLettre)));
    }
    TypeLettreEnvoyeeCP Lettre(uint32_t N) const {
        return Ligne<TypeLettreEnvoyeeCP>(Base()->XiLettreEnvoyee(), N);
    }
    // A letter to AGenre's ADestinataire about AGenre's ACible, its document "ANom" holding AContenu.
    uint32_t NouvelleLettre(const String& ANom, TDateTime ADate, TypeGenreIndividuMessage AGenre = GIM_Eleve,
                            uint32_t ADestinataire = 0, uint32_t ACible = 0,
                            const std::string& AContenu = "%PDF") {
        uint32_t n = 0;
        Service<IServiceLettreEnvoyee>()->Creer(ANom, FluxDocumentsEssai(AContenu).get(), AGenre,
                                                u"Mme Durand", ADestinataire, AGenre, u"Léa Durand", u"4A",
                                                ACible, CM_Absence, ADate, u"Absence", 0, Principal,
                                                {MLE_Lettre}, PVQ_TLX, n);
        return n;
    }
    // A replacement request (over a cancellation written straight) that names ALettre.
    uint32_t NouvelleDemande(uint32_t ALettre) {
        TypeAnnulationCours a{};
        a.Ident = Base()->XiAnnulationCours()->ProchainIdent();
        const uint32_t annulation = Base()->XiAnnulationCours()->CreerArticleSansControle(a);
        TypeInfosDemandeRemplacement d{};
        d.Ident = Base()->XiInfosDemandeRemplacement()->ProchainIdent();
        d.NumeroAnnulation = annulation;
        d.SemaineRemplacement = 3;
        d.NumeroProfesseur = NouveauProfesseur(u"Martin");
        d.NumeroLettreEnvoyee = ALettre;
        return Base()->XiInfosDemandeRemplacement()->CreerArticleSansControle(d);
    }

    ComPtr<TInstanciateurLettresEssai> Instanciateur{new TInstanciateurLettresEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
};
