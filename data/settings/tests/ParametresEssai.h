#pragma once
// What the settings tests share: one copy of the settings blocks of a base, built in the
// schema's order, and a persistence link that records what the blocks publish. A test clock
// fixes today (1 March 2025) so that the year's defaults do not depend on the day the tests
// run.

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ReinitialisationParametres.h"
#include "data/xi/Publisher.h"
#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/Parametres.h"

#include <vector>

namespace essai_parametres {

inline TDateTime Aujourdhui() {
    return EncodeDate(2025, 3, 1) + 0.5;
}

// Fixes today while it lives.
struct THorlogeFixe {
    THorlogeFixe() { DefinirHorloge(&Aujourdhui); }
    ~THorlogeFixe() { DefinirHorloge(nullptr); }
};

// One published change.
struct TEnregistrement {
    String Etiquette;
    uint32_t Operation;
    std::vector<ComPtr<ICustomParametre>> Parametres;

    // The value published under a key; null when absent.
    TCustomParametre* Parametre(StringView ANom) const {
        for (const auto& p : Parametres)
            if (p->GetNom() == ANom) return p->GetParametre();
        return nullptr;
    }
};

// Records the changes of one block; a base that is loading records nothing.
class TLienEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
    TLX_CLASS(TLienEssai, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceParametresBase)
public:
    TLienEssai(String AEtiquette, std::vector<TEnregistrement>* AJournal)
        : TObjetInterfacable(false), FEtiquette(std::move(AEtiquette)), FJournal(AJournal) {}

    void AvantModification() override { ++Sauvegardes; }
    void EnregistrerModification(uint32_t AIndex, std::span<const ComPtr<ICustomParametre>> AParametres) override {
        FJournal->push_back({FEtiquette, AIndex, {AParametres.begin(), AParametres.end()}});
    }
    bool SansEnregistrement() override { return Chargement; }

    int32_t Sauvegardes = 0;
    bool Chargement = false;

private:
    String FEtiquette;
    std::vector<TEnregistrement>* FJournal;
};

// The settings blocks of one base, in the order the schema creates them.
struct TCopieParametres {
    TParametresAbsenceEleve AbsenceEleve;
    TParametresGrille Grille;
    TParametresAnnee Annee{&Grille};
    TParametresConfiguration Configuration{&Annee};
    TParametresIdentite Identite;
    TParametresContact Contact;
    TParametresLibelle Libelle{&Grille};
    TParametresMonoposte Monoposte;
    TParametresPrevisionnel Previsionnel;
    TParametresRessources Ressources;
    TParametresSite Site;
    TParametresStatistiques Statistiques;

    std::vector<TParametresBrv*> Blocs() {
        return {&AbsenceEleve, &Grille,       &Annee,      &Configuration, &Identite,    &Contact,
                &Libelle,      &Monoposte,    &Previsionnel, &Ressources, &Site,        &Statistiques};
    }
    TParametresBrv* Bloc(StringView AEtiquette) {
        for (TParametresBrv* b : Blocs())
            if (b->Etiquette() == AEtiquette) return b;
        return nullptr;
    }
    void Reinitialiser() {
        TypeBlocsParametres blocs;
        blocs.AbsenceEleve = &AbsenceEleve;
        blocs.Grille = &Grille;
        blocs.Annee = &Annee;
        blocs.Configuration = &Configuration;
        blocs.Identite = &Identite;
        blocs.Contact = &Contact;
        blocs.Libelle = &Libelle;
        blocs.Monoposte = &Monoposte;
        blocs.Previsionnel = &Previsionnel;
        blocs.Ressources = &Ressources;
        blocs.Site = &Site;
        blocs.Statistiques = &Statistiques;
        ReinitialiserParametres(blocs);
    }
    // A link on every block, recording into AJournal.
    void Lier(std::vector<TEnregistrement>& AJournal) {
        for (TParametresBrv* b : Blocs()) {
            FLiens.push_back(std::make_unique<TLienEssai>(b->Etiquette(), &AJournal));
            b->SetPersistance(FLiens.back().get());
        }
    }
    ~TCopieParametres() {
        for (TParametresBrv* b : Blocs()) b->SetPersistance(nullptr);
    }

    std::vector<std::unique_ptr<TLienEssai>> FLiens;
};

} // namespace essai_parametres
