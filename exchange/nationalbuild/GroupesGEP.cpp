#include "exchange/nationalbuild/GroupesGEP.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/classes/ServicesGroupes.h"
#include "engine/display/MoteurAffichage.h"
#include "foundation/objects/MonsieurFiche.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <algorithm>

bool& CorrectionNomsGroupes() {
    static bool correction = false;
    return correction;
}

std::set<uint32_t>& GroupesAvecProblemeAffectation() {
    static std::set<uint32_t> groupes;
    return groupes;
}

namespace groupes_gep {

void Informer(const String& AMessage) {
    MessageSimple(true, AMessage, String(), GMS_Information, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false,
                  true);
}

} // namespace groupes_gep

std::vector<uint32_t> MettreEnCorrespondanceGroupes(TBaseXiBrv* ABase, uint32_t AEtablissement,
                                                    bool AAffecterEleves) {
    ComPtr<IServiceGroupe> service = ServiceDeListe<IServiceGroupe>(ABase->ListeServices());
    std::vector<uint32_t> retenus;
    if (!service) return retenus;
    TXiGroupe* groupes = ABase->XiGroupe();
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<TypeGroupe> p = groupes->GetEnumerator(); p.Suivant();)
        if (p.Numero() != groupes->NumeroGroupeVide() && p.Article().NumeroGroupeGEP == 0) numeros.push_back(p.Numero());
    int32_t nonConformes = 0;
    for (const uint32_t numero : numeros) {
        const TypeGroupe groupe = groupes->GetArticleExistant(numero)->Contenu();
        const uint32_t miroir = ABase->XiGroupeGEP()->ChercherParEtablissementEtNom(AEtablissement, groupe.NomTlx);
        if (miroir == 0 || !groupes->NumerosGroupesDuGroupeGEP(miroir).empty()) continue;
        if (!ABase->RequetesStructuresGEP()->GroupeConformeAuGroupeGEP(numero, miroir)) {
            ++nonConformes;
            continue;
        }
        const String nomNational = ABase->XiGroupeGEP()->GetArticleExistant(miroir)->Contenu().Nom;
        const bool renommer = CorrectionNomsGroupes() && nomNational != groupe.NomTlx;
        try {
            bool nomModifie = false;
            service->EtablirCorrespondanceGroupeGEP(numero, miroir, renommer, nomModifie);
            retenus.push_back(numero);
            if (nomModifie)
                groupes_gep::Informer(u"Il existe déjà un groupe TLX nommé '" + nomNational + u"' \r\nLe groupe '" +
                                      groupe.NomTlx + u"' s'appellera désormais '" +
                                      groupes->GetArticleExistant(numero)->Contenu().NomTlx + u"' ");
        } catch (const Exception&) {
        }
    }
    if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) moteur->RafraichirComposition(false, false);
    if (nonConformes > 0) groupes_gep::Informer(Format(SGroupesNonConformesGEP, nonConformes));
    if (AAffecterEleves) AffecterElevesAuxGroupes(ABase, retenus);
    return retenus;
}

void AffecterElevesGroupesGEP(TBaseXiBrv* ABase) {
    const TRecuperationGEP& recuperation = RecuperationGEP();
    if (!recuperation.EtablissementsATraiter) return;
    const std::vector<uint32_t> etablissements = *recuperation.EtablissementsATraiter;
    for (const uint32_t etablissement : etablissements) MettreEnCorrespondanceGroupes(ABase, etablissement, false);
    std::vector<uint32_t> groupes;
    for (TParcoursIndex<TypeGroupe> p = ABase->XiGroupe()->GetEnumerator(); p.Suivant();) {
        TypeGroupeGEP miroir;
        if (p.Article().NumeroGroupeGEP != 0 &&
            ABase->XiGroupeGEP()->TryLireArticle(p.Article().NumeroGroupeGEP, miroir) &&
            std::find(etablissements.begin(), etablissements.end(), miroir.NumeroEtablissementBase) !=
                etablissements.end() &&
            !ABase->RequetesGroupe()->EstGAEV(p.Numero()))
            groupes.push_back(p.Numero());
    }
    AffecterElevesAuxGroupes(ABase, groupes);
}

void AffecterElevesAuxGroupes(TBaseXiBrv* ABase, const std::vector<uint32_t>& AGroupes) {
    ComPtr<IServiceGestionRessourcesDeleve> service =
        ServiceDeListe<IServiceGestionRessourcesDeleve>(ABase->ListeServices());
    if (!service) return;
    const TDateTime debut = ABase->ParametresAnnee()->PremiereDate(), fin = ABase->ParametresAnnee()->DerniereDate();
    TXiRelationGroupeEleveGEP* membres = ABase->XiRelationGroupeEleveGEP();
    // The base pupils of the national group's members.
    const auto elevesDuGroupeGEP = [&](uint32_t AGroupeGEP) {
        TypeEnsembleCardinal eleves;
        for (const uint32_t miroir : membres->ElevesDeGroupe(AGroupeGEP)) {
            TypeEleve eleve;
            if (const uint32_t n = ABase->XiEleve()->ChercherParEleveGEP(miroir, eleve)) eleves.Add(n);
        }
        return eleves;
    };
    const auto estGAEV = [&](uint32_t AGroupe) { return ABase->RequetesGroupe()->EstGAEV(AGroupe); };
    for (const uint32_t groupe : AGroupes) {
        if (estGAEV(groupe)) continue;
        const uint32_t miroir = ABase->XiGroupe()->GetArticleExistant(groupe)->Contenu().NumeroGroupeGEP;
        const TypeEnsembleCardinal attendus = elevesDuGroupeGEP(miroir);
        for (const uint32_t eleve : ABase->RequetesEleve()->ElevesDuGroupe(groupe, 0, debut, fin).GetItems()) {
            if (attendus.Contains(eleve)) continue;
            try {
                service->EnleverLEleveDuGroupeEntreLesDates(eleve, groupe, debut, fin, false, false);
            } catch (const Exception&) {
            }
        }
    }
    std::vector<uint32_t> avecRefus;
    bool nonAffectes = false, probleme = false, gaev = false;
    for (const uint32_t groupe : AGroupes) {
        if (estGAEV(groupe)) {
            gaev = true;
            continue;
        }
        const uint32_t miroir = ABase->XiGroupe()->GetArticleExistant(groupe)->Contenu().NumeroGroupeGEP;
        const std::vector<uint32_t> eleves = elevesDuGroupeGEP(miroir).GetItems();
        TypeCausesRefusAjoutEleveGroupe causes;
        try {
            service->AffecterTableauDElevesAuGroupeEntreLesDates(eleves, groupe, debut, fin, true, false, false, false,
                                                                 causes, OOT_ContinuerSiErreur);
        } catch (const Exception&) {
            probleme = true;
        }
        if (causes.Contains(craeg_PasUnicitePartieDeClasse)) avecRefus.push_back(groupe);
        if (causes.Contains(craeg_EleveOccupe) || causes.Contains(craeg_CoursSubstituts)) nonAffectes = true;
        if (!causes.Empty()) probleme = true;
    }
    if (!probleme && !gaev) return;
    if (!avecRefus.empty()) {
        // The stored confirmation of the window; without a window (a server in service) the groups are marked.
        constexpr int32_t cReponseOui = 6;
        if (AfficherMessageAide(SCleConfirmationPbAffectationGroupe, cReponseOui) == cReponseOui) {
            GroupesAvecProblemeAffectation() = std::set<uint32_t>(avecRefus.begin(), avecRefus.end());
            if (ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
                const String adresse[] = {u"TLXANNUEL", u"GROUPE", u"ELEVE"};
                moteur->AfficherAdresse(adresse, true);
            }
        }
    } else if (nonAffectes) {
        groupes_gep::Informer(SElevesNonAffectesGroupesGEP);
    } else if (gaev) {
        groupes_gep::Informer(Format(SGroupesGAEVJamaisAffectes, NomLogicielAdministratif(0)));
    }
}
