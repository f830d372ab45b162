#pragma once
// The absences of a resource (a teacher, a group, a class, a class part or a room) over a span
// of places of the school year, kept free of overlaps and merged when continuous, and the
// timetable kept in step: the courses an absence hits are cancelled on the hit weeks, and those
// cancellations go when the absence goes.
//
// An absence of pupils (a group, a class, a class part) may be accompanied by teachers: each holds
// an absence of his own over the same places for the same reason, linked to the pupils' one.
// Cutting, merging or deleting the pupils' absence does the same to those absences and links.

#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "services/ServiceBrivel.h"

#include <functional>

class TInfosCoursSurAbsence;

class TServiceAbsenceRessource : public TServiceBrivel, public virtual IServiceAbsenceRessource {
    TLX_CLASS(TServiceAbsenceRessource, TServiceBrivel)
    TLX_INTERFACES(IServiceAbsenceRessource)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Ajouter(const TypeAbsenceRessource& AAbsence, uint32_t& ANumeroCree) override;
    void Trouer(uint32_t ANumeroAbsenceRessource, uint32_t APlaceTlxTrouDebut, uint32_t APlaceTlxTrouFin,
                const TypeDomaineHebdomadaire& ADomaineTrou, bool ASupprimerSubstituts,
                bool ASupprimerSubstitutsStd) override;
    void ModifierLesPlaces(uint32_t ANumeroAbsenceRessource, uint32_t APlaceDebut,
                           uint32_t APlaceFin) override;
    void ModifierPlaceFin(uint32_t ANumeroAbsenceRessource, uint32_t APlaceFin) override;
    void ModifierMemo(uint32_t ANumeroAbsenceRessource, const String& AMemo) override;
    void AffecterAccompagnateursANumero(uint32_t ANumeroAbsenceRessource,
                                        std::span<const uint32_t> AAccompagnateurs,
                                        bool ASuppressionTotaleAnciensAccompagnateurs,
                                        bool AAnnulerAussiExceptionnelsSiAnnulation,
                                        TCardinalDynArray& AProfsModifies) override;
    ComPtr<IResultat> TrouerTableau(std::span<const uint32_t> ATableauAbsences, uint32_t APlaceTlxTrouDebut,
                                    uint32_t APlaceTlxTrouFin, const TypeDomaineHebdomadaire& ADomaineTrou,
                                    bool ASupprimerSubstituts, bool ASupprimerSubstitutsStd,
                                    TypeOptionOperationTableau AOption) override;
    void RegrouperContinues(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                            uint32_t ANumeroAConserver) override;
    void CreerLesAnnulationsCoursManquantesDues() override;
    void
    CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(uint32_t ANumeroRessource,
                                                               TypeGenreRessource AGenreRessource) override;
    void RegrouperDeTouslesProfesseurs() override;
    void TraiterSaisieDeRessourceNumeroDuGenre(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroMotif, uint32_t APlaceTlxDebut,
                                               uint32_t APlaceTlxFin, const TypeDomaine& ADomaine,
                                               bool ASuppression, bool ASupprimerAccompagnateurs,
                                               bool AAnnulerAussiExceptionnelsSiAnnulation) override;
    void Supprimer(uint32_t ANumeroAbsenceRessource) override;
    void TraiterSuppression(uint32_t ANumeroAbsenceRessource, bool ASupprimerSubstitutsStandard,
                            bool AGererSubstitutsLies, bool AConserverAbsencesAccompagnateursLiees) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAbsences,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> TraiterSuppressionTableau(std::span<const uint32_t> ATableauAbsences,
                                                bool ASupprimerSubstitutsStandard, bool AGererSubstitutsLies,
                                                bool AConserverAbsencesAccompagnateursLiees,
                                                TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> CreerSurModele(TypeAbsenceRessource& AAbsenceRessource, uint32_t& ANumeroCree) override;

private:
    // Takes off the substitutes of the normal courses the absence hits within the hole (grid
    // places, weeks), each over its week.
    void RetirerSubstitutsSousTrou(uint32_t AAbsence, uint32_t APlaceTrouDebut, uint32_t APlaceTrouFin,
                                   const TypeDomaineHebdomadaire& ADomaineTrou);
    // A new absence over the places, with the cancellations it makes necessary when asked.
    uint32_t CreerAbsence(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif, uint32_t ARessource,
                          TypeGenreRessource AGenre, bool AAnnulations, bool AOption);
    void ModifierAbsence(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t AMotif,
                         uint32_t ARessource, TypeGenreRessource AGenre, bool AAnnulations, bool AOption);
    // Makes the places free of absences of the resource: overlapping ones are deleted and
    // their parts outside the places created again.
    void LibererPlaces(uint32_t APlaceDebut, uint32_t APlaceFin, TypeGenreRessource AGenre,
                       uint32_t ARessource);
    // An absence about to lose the hits AQuittee tells gives back the courses it then leaves on
    // whole weeks: their cancellations on those weeks are lifted with the standard substitutes
    // made for them (the automatic parts, the replacements at the course's time).
    void RendreCoursQuittes(uint32_t AAbsence,
                            const std::function<bool(const TInfosCoursSurAbsence&)>& AQuittee);
    // Lifts every cancellation the absence made.
    void DesannulerCoursDeLAbsence(uint32_t AAbsence, bool ASupprimerSubstitutsStandard);
    // Each course the absence hits, on each hit week: cancelled (always with AOption, a normal
    // course, a substitute left with only the absent resource or wholly covered by the
    // absence), else the absent resources taken out of it for that week.
    void CreerAnnulationsDues(uint32_t AAbsence, bool AOption);
    void CreerAnnulationDuCours(IServiceSubstitut& ASubstitut, uint32_t ACours,
                                const TInfosCoursSurAbsence& AInfos, uint32_t AAbsence, bool AOption);
    // The course has, over the week, pupils (for a pupils' absence) or teachers (for a
    // teacher's) and every one of them is covered by the absence.
    bool CoursCouvertParAbsence(uint32_t ACours, const TypeAbsenceRessource& AAbsence,
                                const TypeTableauDeRessources& ACouvertes, const TypeDomaine& ASemaine);
    // The teachers' absences that accompany the pupils' absence and no other, ascending.
    std::vector<uint32_t> AbsencesAccompagnatrices(uint32_t AAbsence);
    void SupprimerLiensAccompagnateurs(uint32_t AAbsence);
    // Stretches the teacher's absences of the pupils' absence's reason that meet it over the
    // places at either end of it that no course can hold.
    void EtendreAuxPlacesNonOuvrees(uint32_t AProfesseur, const TypeAbsenceRessource& AAbsence);
    // Links the teachers not linked yet to the absence.
    void LierAccompagnateurs(uint32_t AAbsence, std::span<const uint32_t> AProfesseurs);
    // Takes each substitute of a normal course the absence hits off the hit weeks.
    void RetirerSubstitutsLies(uint32_t AAbsence);
    void VerifierRessource(TypeGenreRessource AGenre, uint32_t ARessource);
    void SignalerChangement();
    // Runs the operation in one transaction. A changed absence is deleted and made again under
    // new numbers, its cancellations lifted and made again with it, and lifting a cancellation
    // takes away the replacement requests made on it and the labels of the weeks it held: those
    // are put back where the course is cancelled again on the same week by an absence (of the
    // same resource for a request). Only the outermost call of the service keeps them.
    void EnConservantAmenagements(const std::function<void()>& AOperation);
    uint32_t FConservations = 0;
};
