#include "verification/tables/VerificateurSuperpositionVA.h"

#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/verification/ChainageErreurs.h"
#include "data/xi/XiClientServeur.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "verification/tables/VerificateurCours.h"

TLX_CLASS_IMPL(TVerificateurSuperpositionVA)

void TDicCoursDomaine::AjouterUneSemaineAuCours(uint32_t ANumeroCours, uint32_t ASemaine) {
    if (ASemaine > 55) return;
    (*this)[ANumeroCours].AjouterSemaine(ASemaine);
}

// Protected weeks --------------------------------------------------------------------------------

namespace semaines_protegees {
void ModifierVerrouillage(TBaseXiBrv* ABase, const TypeDomaine& ADomaine) {
    if (ABase->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage == ADomaine) return;
    ComPtr<IServiceParametresConfiguration> service = ABase->GetService<IServiceParametresConfiguration>();
    if (service) service->ModifierDomaineVerrouillageSemaines(ADomaine);
}
} // namespace semaines_protegees

TSemainesProtegeesSuspendues::TSemainesProtegeesSuspendues(TBaseXiBrv* ABase)
    : FBase(ABase),
      FVerrouillage(ABase->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage),
      FClotures(ABase->RequetesDomaines()->DomainesClotures()) {
    FBase->RequetesDomaines()->SetDomainesClotures(std::vector<TypeDomaine>(FClotures.size()));
    semaines_protegees::ModifierVerrouillage(FBase, TypeDomaine());
}

TSemainesProtegeesSuspendues::~TSemainesProtegeesSuspendues() {
    FBase->RequetesDomaines()->SetDomainesClotures(FClotures);
    try {
        semaines_protegees::ModifierVerrouillage(FBase, FVerrouillage);
    } catch (const Exception&) {
    }
}

// Reports -----------------------------------------------------------------------------------------

void TCompteurLignesRapport::Ajouter(ComPtr<IErreur>& ANoeud, const String& ATitre, const String& ALigne) {
    if (FNombre++ >= FMaximum) return;
    ComPtr<IErreur> ligne(new TErreur(ALigne));
    AjouterErreurResultat(ligne.get(), ANoeud, ATitre);
}

// The rule -----------------------------------------------------------------------------------------

void TVerificateurSuperpositionVA::Vider() {
    FSubsitutsASupprimer.clear();
    FCoursNormauxAAnnuler.clear();
    FPeresASuperpositionInterne.clear();
}

void TVerificateurSuperpositionVA::Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const TypeActivationVerificateur activation = OptionsBrivel().VerificateurSuperpositionCours;
    if (activation == TAV_Inactif) return;
    if (activation == TAV_ActifEnVerificationManuelle &&
        (!AOptions.Contient(OV_InvocationManuelle) || AOptions.Contient(OV_FinDeLecture)))
        return;
    Vider();
    uint32_t nombre = 0;
    TVerificateurCours::TrouverSuperpositionCoursPourVA(FBaseXi, NombreErreursMax,
                                                        FPeresASuperpositionInterne, FSubsitutsASupprimer,
                                                        FCoursNormauxAAnnuler, AResultat, nombre);
    const bool trouve = !FPeresASuperpositionInterne.empty() || !FSubsitutsASupprimer.empty() ||
                        !FCoursNormauxAAnnuler.empty();
    if (!AOptions.Contient(OV_AvecCorrection) || !trouve) Vider();
}

void TVerificateurSuperpositionVA::Corriger(TOptionsVerificationArticle& AOptions,
                                            ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* b = static_cast<TBaseXiBrv*>(FBaseXi);
    TXiCours* cours = b->XiCours();
    uint32_t nombre = 0;
    TCompteurLignesRapport rapport(NombreErreursMax, nombre);
    ComPtr<IErreur> transformes, nonTransformes, annules, nonAnnules, supprimes, nonSupprimes;
    {
        TSemainesProtegeesSuspendues suspension(b);
        ComPtr<IServiceCours> serviceCours = b->GetService<IServiceCours>();
        ComPtr<IServiceSubstitut> substituts = b->GetService<IServiceSubstitut>();
        for (uint32_t pere : FPeresASuperpositionInterne) {
            String fils;
            for (uint32_t f : cours->NumerosCoursFils(pere))
                fils += (fils.empty() ? u"" : u", ") + Format(u"%d", f);
            try {
                TCardinalDynArray crees;
                const uint32_t peres[] = {pere};
                if (!serviceCours) throw Exception(u"IServiceCours");
                const TypeRefusMultiple refus = serviceCours->CoursFilsEnSimples(peres, crees);
                if (!refus.empty()) throw Exception(u"refus");
                String noms;
                for (uint32_t c : crees) noms += (noms.empty() ? u"" : u", ") + Format(u"%d", c);
                rapport.Ajouter(transformes,
                                u"** Transformation de cours fils en cours simples et indépendants",
                                Format(u"Cours père %d pour les fils %s.", pere, noms));
            } catch (const Exception&) {
                rapport.Ajouter(
                    nonTransformes,
                    u"** Transformation de cours fils en cours simples et indépendants impossible",
                    Format(u"Cours père %d pour les fils %s.", pere, fils));
            }
        }
        for (const auto& [numero, semaines] : FCoursNormauxAAnnuler) {
            const String ligne = Format(u"Cours %d sur le domaine %s", numero, semaines.ToString());
            try {
                if (!substituts) throw Exception(u"IServiceSubstitut");
                substituts->AnnulerCours(numero, semaines, cacVarentaSuperposition, 0, {});
                rapport.Ajouter(annules, u"** Annulation de cours d'enseignement normal", ligne);
            } catch (const Exception&) {
                rapport.Ajouter(nonAnnules, u"** Annulation impossible de cours d'enseignement normal",
                                ligne);
            }
        }
        for (const auto& [numero, semaines] : FSubsitutsASupprimer) {
            const String ligne = Format(u"Cours %d sur le domaine %s", numero, semaines.ToString());
            try {
                if (!substituts) throw Exception(u"IServiceSubstitut");
                const uint32_t liste[] = {numero};
                substituts->AnnulerOuSupprimer(liste, semaines, cacVarentaSuperposition, 0,
                                               OOT_AnnulerSiErreur);
                rapport.Ajouter(supprimes, u"** Suppression de cours de substitution", ligne);
            } catch (const Exception&) {
                rapport.Ajouter(nonSupprimes, u"** Suppression impossible de cours de substitution", ligne);
            }
        }
    }
    AOptions.Continuer = false;
    Vider();
    for (IErreur* noeud : {transformes.get(), nonTransformes.get(), annules.get(), nonAnnules.get(),
                           supprimes.get(), nonSupprimes.get()})
        AjouterErreurResultat(noeud, AResultat, u"**** ANNULATION OU SUPPRESSION DE COURS");
}
