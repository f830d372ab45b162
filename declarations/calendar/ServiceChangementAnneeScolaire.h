#pragma once
// The declaration of the service that turns the base of one school year into the base of the
// next, with the options it is given (sent by value, field after field in this order).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>

// What becomes of the unavailabilities: kept, reset from the standard grid, or deleted.
enum TypeEnumereDisponibilites : uint8_t { dis_Conserver, dis_Reinitialiser, dis_Supprimer };
TLX_ENUM(TypeEnumereDisponibilites, dis_Conserver, dis_Reinitialiser, dis_Supprimer)

struct TypeChangementAnneeScolaire {
    TDateTime DateDebut;
    TDateTime DateFin;
    bool ForcerDateFin = false; // the year ends 363 days after the first day of DateDebut's grid week
    bool ConserverLesCours = false;
    bool ConserverUniquementCoursSimples = false;
    bool DepositionnerLesCours = false;
    bool EnleverLesSalles = false;
    bool DepersonnaliserCoursComplexes = false;
    bool ConserverLesConseils = false;
    bool DepositionnerLesConseils = false;
    bool ConserverLesPeriodes = false;
    bool ConserverContraintesMatieres = false;
    bool ConserverLesSalles = false;
    bool ConserverLesContraintesDesProfesseurs = false;
    bool ConserverLesContraintesDesClasses = false;
    bool ConserverLesEleves = false;
    bool TransfererInfosScolariteEleves = false;
    bool SupprimerOptionsEleves = false;
    bool IgnorerElevesSortisDEtablissement = false;
    bool SupprimerResponsablesIsoles = false;
    uint32_t NombreDeCalendriersActifs = 0;
    TypeEnumereDisponibilites IndisponibilitesProfesseurs = dis_Conserver;
    TypeEnumereDisponibilites IndisponibilitesClasses = dis_Conserver;
    // The new year's weeks of the courses of each calendar, when the periods are not kept.
    TypeDomaine DomaineReferenceCalendrier1;
    TypeDomaine DomaineReferenceCalendrier2;
    bool ConserverLettresEnvoyes = false;
    bool ConserverSMSEnvoyes = false;
    TDateTime DateLimiteSuppressionLettresEnvoyes; // the letters sent before it are deleted
    bool AForcerSuppressionInformationsBase = false;
    bool PourNouvelleBase = false;
    bool ArchiverMoyennes = false;
    bool SuppressionProfsPrincipaux = false;
    bool SupprimerService = false;
    bool SupprimerSousService = false;
    bool SupprimerCoursDeDomaineVide = false; // delete rather than unplace a course left without weeks
};
TLX_RECORD(TypeChangementAnneeScolaire, DateDebut, DateFin, ForcerDateFin, ConserverLesCours,
           ConserverUniquementCoursSimples, DepositionnerLesCours, EnleverLesSalles, DepersonnaliserCoursComplexes,
           ConserverLesConseils, DepositionnerLesConseils, ConserverLesPeriodes, ConserverContraintesMatieres,
           ConserverLesSalles, ConserverLesContraintesDesProfesseurs, ConserverLesContraintesDesClasses,
           ConserverLesEleves, TransfererInfosScolariteEleves, SupprimerOptionsEleves,
           IgnorerElevesSortisDEtablissement, SupprimerResponsablesIsoles, NombreDeCalendriersActifs,
           IndisponibilitesProfesseurs, IndisponibilitesClasses, DomaineReferenceCalendrier1,
           DomaineReferenceCalendrier2, ConserverLettresEnvoyes, ConserverSMSEnvoyes,
           DateLimiteSuppressionLettresEnvoyes, AForcerSuppressionInformationsBase, PourNouvelleBase,
           ArchiverMoyennes, SuppressionProfsPrincipaux, SupprimerService, SupprimerSousService,
           SupprimerCoursDeDomaineVide)

TLX_SERVICE(IServiceGestionChangementAnneeScolaire, "{4F2C30CA-1748-4782-A8CA-EED8A6FF8B2F}",
    (void, MettreAJourLaBaseSurChangementAnneeScolaire, (Const, TypeChangementAnneeScolaire, AParametres)))
TLX_GETTER_SERVICE(GestionChangementAnneeScolaire)
