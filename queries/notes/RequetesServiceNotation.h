#pragma once
// The marks side of teaching services: which services a pupil is marked in, whether a service
// is marked, active or closed in a period, the levels a service teaches, whether an assignment
// may still change, and the period that stands for another or is current for a class.

#include "data/valuetypes/PeriodesNotation.h"
#include "data/xi/BaseXi.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <vector>

class TParametresAnnee;
class TParametresBrevet;
class TRequetesEleve;
class TRequetesGroupe;
class TXiClasse;
class TXiDevoir;
class TXiEleve;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiRelationDevoirService;
class TXiRelationEleveService;
class TXiRelationMetaMatiereEleve;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationProfMetaMatiere;
class TXiService;
class TXiSousMatiere;
struct TypeRelationDevoirService;

// The periods a question is about: a kind of marking and, for a semester or a period of
// several, the period itself.
struct TypeSelectionPeriode {
    TypeGenreNotation Genre = TypeGenreNotation::Aucun;
    uint32_t Periode = 0;
};

class TRequetesServiceNotation : public TRequetesXi {
    TLX_CLASS(TRequetesServiceNotation, TRequetesXi)
public:
    TRequetesServiceNotation(TXiClasse* AClasses, TXiDevoir* ADevoirs, TXiService* AServices,
                             TXiPeriodeNotation* APeriodes, TXiRelationDevoirService* ARelationsDevoir,
                             TRequetesEleve* AEleves, TRequetesGroupe* AGroupes, TParametresAnnee* AAnnee,
                             TXiMatiere* AMatieres, TXiRelationEleveService* ARelationsEleveService,
                             TXiRelationPeriodeNotationService* APeriodesServices,
                             TXiRelationPeriodeNotationClasse* APeriodesClasses,
                             TXiRelationProfMetaMatiere* AProfsMetaMatieres,
                             TXiRelationNiveauMetaMatiere* ANiveauxMetaMatieres,
                             TXiRelationNiveauPeriodeNotation* ANiveauxPeriodes,
                             TXiRelationMetaMatiereEleve* AMetaMatieresEleves, TXiMetaMatiere* AMetaMatieres,
                             TParametresBrevet* ABrevet, TXiNoteDEleve* ANotes, TXiSousMatiere* ASousMatieres,
                             TXiEleve* AElevesTable)
        : FClasses(AClasses), FDevoirs(ADevoirs), FServices(AServices), FPeriodes(APeriodes),
          FRelationsDevoir(ARelationsDevoir), FEleves(AEleves), FGroupes(AGroupes), FAnnee(AAnnee),
          FMatieres(AMatieres), FRelationsEleveService(ARelationsEleveService),
          FPeriodesServices(APeriodesServices), FPeriodesClasses(APeriodesClasses),
          FProfsMetaMatieres(AProfsMetaMatieres), FNiveauxMetaMatieres(ANiveauxMetaMatieres),
          FNiveauxPeriodes(ANiveauxPeriodes), FMetaMatieresEleves(AMetaMatieresEleves),
          FMetaMatieres(AMetaMatieres), FBrevet(ABrevet), FNotes(ANotes), FSousMatieres(ASousMatieres),
          FElevesTable(AElevesTable) {}

    // The link of the assignment with a service of the pupil's only class on the assignment's
    // date; none when the pupil is in no class or in several that day.
    bool RelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir, TypeRelationDevoirService& ARelation);
    uint32_t RelationDevoirPourLEleve(uint32_t AEleve, uint32_t ADevoir);
    uint32_t ServiceDuDevoirPourLEleve(uint32_t AEleve, uint32_t ADevoir);

    // The services of the pupil's classes between the dates, then those of his groups in each
    // class, over the periods he spent in it.
    TypeEnsembleCardinal ServicesDeLEleve(uint32_t AEleve, bool AMasquerHistoireDesArts, TDateTime AD1,
                                          TDateTime AD2);
    // Subject services only, over the school year, in the order they are found.
    std::vector<uint32_t> ServicesMatiereDeLEleve(uint32_t AEleve);
    bool ServiceAvecNotes(uint32_t AService);

    bool ServiceNoteDansLaSelection(uint32_t AService, const TypeSelectionPeriode& ASelection);
    std::vector<uint32_t> SousServicesNotes(uint32_t AService, const TypeSelectionPeriode& ASelection);
    uint32_t NombreSousServicesNotes(uint32_t AService, const TypeSelectionPeriode& ASelection) {
        return uint32_t(SousServicesNotes(AService, ASelection).size());
    }
    bool ServiceActifDansLaPeriode(uint32_t APeriode, uint32_t AService);
    bool NotesClotureesDuService(uint32_t APeriode, uint32_t AService);
    bool AppreciationsClotureesDuService(uint32_t APeriode, uint32_t AService);
    bool ServiceCloture(uint32_t APeriode, uint32_t AService) {
        return NotesClotureesDuService(APeriode, AService) || AppreciationsClotureesDuService(APeriode, AService);
    }
    uint32_t RelationPeriodeDuService(const TypeSelectionPeriode& ASelection, uint32_t AService);
    bool NotesSupA10DuService(const TypeSelectionPeriode& ASelection, uint32_t AService);

    std::vector<uint32_t> ServicesDuNiveauEtDeLaMetaMatiere(uint32_t ANiveau, uint32_t AMetaMatiere);
    // A group service's single level over the school year; 0 for none or several.
    uint32_t NiveauDuService(uint32_t AService);
    TypeEnsembleCardinal NiveauxDuService(uint32_t AService);
    uint32_t RelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t& AService);
    bool EnseigneLaMetaMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere, uint32_t ANiveau);

    bool RelationDevoirServiceCloturee(uint32_t ARelation);
    // 1 when locked, plus 2 when one of its links is closed; 0 for a missing assignment.
    uint8_t EtatVerrouillageDevoir(uint32_t ADevoir);
    bool DevoirModifiable(uint32_t ADevoir) { return EtatVerrouillageDevoir(ADevoir) == 0; }

    // The official period of the kind at the date; 0 outside the school year.
    TypePeriodeDeNotation PeriodeOfficielleALaDate(TypeGenreNotation AGenre, TDateTime ADate) const;
    bool PeriodeEquivalente(uint32_t& APeriode, TypeGenreNotation AGenre, TDateTime ADate);
    uint32_t PeriodeCouranteDeLaClasse(uint32_t AClasse, TDateTime ADate);

    uint32_t RelationNiveauMetaMatiereDuService(uint32_t AService);
    uint32_t RelationProfMetaMatiereDuService(uint32_t AService);
    bool PeriodeOuverteAuNiveauDeLaClasse(uint32_t APeriode, uint32_t AClasse);
    TypeEnsembleCardinal NiveauxDeLaMatiere(uint32_t AMatiere);
    TypeEnsembleCardinal NiveauxDeLaMetaMatiere(uint32_t AMetaMatiere);
    // APlusieurs: more than one teacher; ASansLeSien: some, but not the service's own teacher.
    TypeEnsembleCardinal ProfesseursDesSousServices(uint32_t AService, bool& APlusieurs, bool& ASansLeSien);
    bool ServicesActifsDansLaPeriode(uint32_t APeriode, uint32_t AServiceA, uint32_t AServiceB, bool ASansTest,
                                     bool& ATousActifs);
    std::vector<uint32_t> RelationsPeriodeOuvertesDuService(uint32_t AService);

private:
    // A class-group service stands for its father service.
    uint32_t ServiceEffectif(uint32_t AService);
    bool LienActif(uint32_t APeriode, uint32_t AService);
    bool Cloture(uint32_t APeriode, uint32_t AService, bool ANotes);
    uint32_t PeriodeDesInfos(const TypePeriodeDeNotation& AInfos);
    void CollecterServices(uint32_t AEleve, bool AMasquerHistoireDesArts, TDateTime AD1, TDateTime AD2,
                           std::vector<uint32_t>& AServices);
    TypeEnsembleCardinal SousServices(uint32_t AService);

    TXiClasse* FClasses;
    TXiDevoir* FDevoirs;
    TXiService* FServices;
    TXiPeriodeNotation* FPeriodes;
    TXiRelationDevoirService* FRelationsDevoir;
    TRequetesEleve* FEleves;
    TRequetesGroupe* FGroupes;
    TParametresAnnee* FAnnee;
    TXiMatiere* FMatieres;
    TXiRelationEleveService* FRelationsEleveService;
    TXiRelationPeriodeNotationService* FPeriodesServices;
    TXiRelationPeriodeNotationClasse* FPeriodesClasses;
    TXiRelationProfMetaMatiere* FProfsMetaMatieres;
    TXiRelationNiveauMetaMatiere* FNiveauxMetaMatieres;
    TXiRelationNiveauPeriodeNotation* FNiveauxPeriodes;
    TXiRelationMetaMatiereEleve* FMetaMatieresEleves;
    TXiMetaMatiere* FMetaMatieres;
    TParametresBrevet* FBrevet;
    TXiNoteDEleve* FNotes;
    TXiSousMatiere* FSousMatieres;
    TXiEleve* FElevesTable;
};
