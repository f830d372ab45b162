#pragma once
// The change of school year: the base of one year becomes the base of the next in one
// transaction, with the options the administrator chose. The new dates and fortnights are set,
// the past year's school-life, internship, evaluation, appraisal and web-publication records go,
// pupils, guardians and councils are carried or reset, and the courses, calendar periods and
// availabilities are fitted into the new weeks. Any refusal rolls every table and setting back;
// the failed attempt is then logged in the base information.
//
// Each kind of record is handed to its owner's service; a step whose table holds nothing of its
// kind calls nobody, and an owner missing from the base's list refuses the whole change. Declared at the administration level (the caller is the new-year dialog of an
// administrator).

#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "services/ServiceBrivel.h"

class TServiceGestionChangementAnneeScolaire : public TServiceBrivel,
                                               public virtual IServiceGestionChangementAnneeScolaire {
    TLX_CLASS(TServiceGestionChangementAnneeScolaire, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionChangementAnneeScolaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void MettreAJourLaBaseSurChangementAnneeScolaire(const TypeChangementAnneeScolaire& AParametres) override;

private:
    void ChangerAnnee(const TypeChangementAnneeScolaire& AParametres);
    void SupprimerVieScolaire();
    void SupprimerStagesEtEvaluations();
    void TraiterElevesEtResponsables(const TypeChangementAnneeScolaire& AParametres, TDateTime AAnciennePremiereDate,
                                     TDateTime AAncienneDerniereDate);
    void SupprimerAppreciationsEtLiens();
    void TraiterCoursEtPeriodes(const TypeChangementAnneeScolaire& AParametres, int32_t ANombreSemaines,
                                int32_t AAncienNombreSemaines, const TypeDomainesFrequences& AAnciennesFrequences);
    void TraiterDisponibilites(const TypeChangementAnneeScolaire& AParametres, int32_t ANombreSemaines,
                               int32_t AAncienNombreSemaines);
    void TraiterServicesDEnseignement(const TypeChangementAnneeScolaire& AParametres);
    void SupprimerPublicationInternet();
    // Every availability of the kind but those of its reserved article (the kind's standards).
    void SupprimerDisponibilitesDuGenre(TypeGenreArticleDispo AGenre);
};
