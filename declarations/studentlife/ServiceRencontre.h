#pragma once
// The declarations of the services of parents' meetings and of their unavailabilities.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/AvisEtVoeux.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_Rencontre.h"

#include <span>

TLX_SERVICE(IServiceRencontre, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}",
    (void, CreerSurModele, (Var, TypeRencontre, ARencontre), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroSessionRencontre), (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroProfesseur), (Sortie, uint32_t, ANumeroCree)),
    (void, Dupliquer, (Entree, uint32_t, ANumeroRencontreSrc), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMatiere, (Entree, uint32_t, ANumeroRencontre), (Entree, uint32_t, ANumeroMatiere)),
    (ComPtr<IResultat>, ModifierMatiereTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, uint32_t, ANumeroMatiere), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPlace, (Entree, uint32_t, ANumeroRencontre), (Entree, uint32_t, APlace)),
    (void, ModifierDuree, (Entree, uint32_t, ANumeroRencontre), (Entree, uint32_t, ADuree)),
    (ComPtr<IResultat>, ModifierDureeTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, uint32_t, ADuree), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMeilleurePlace, (Entree, uint32_t, ANumeroRencontre), (Entree, uint32_t, AMeilleurePlace)),
    (void, ModifierNonUrgence, (Entree, uint32_t, ANumeroRencontre), (Entree, int32_t, ANonUrgence)),
    (void, ModifierEtat, (Entree, uint32_t, ANumeroRencontre), (Entree, TypeEtatCours, AEtat)),
    (ComPtr<IResultat>, ModifierEtatTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, TypeEtatCours, AEtat), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierVoeuEleve, (Entree, uint32_t, ANumeroRencontre), (Entree, TypeVoeuRencontre, AVoeuEleve)),
    (ComPtr<IResultat>, ModifierVoeuEleveTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, TypeVoeuRencontre, AVoeuEleve), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierVoeuProfesseur, (Entree, uint32_t, ANumeroRencontre),
        (Entree, TypeVoeuRencontre, AVoeuProfesseur)),
    (ComPtr<IResultat>, ModifierVoeuProfesseurTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, TypeVoeuRencontre, AVoeuProfesseur), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEstIndispensable, (Entree, uint32_t, ANumeroRencontre), (Entree, bool, AEstIndispensable)),
    (void, ModifierCreationManuelle, (Entree, uint32_t, ANumeroRencontre), (Entree, bool, ACreationManuelle)),
    (void, ModifierMatiereUtilisateur, (Entree, uint32_t, ANumeroRencontre),
        (Entree, uint32_t, ANumeroMatiereUtilisateur)),
    (ComPtr<IResultat>, ModifierMatiereUtilisateurTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, uint32_t, ANumeroMatiereUtilisateur), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierMatieresUtilisateur, (Entree, uint32_t, ANumeroRencontre),
        (Const, std::span<const uint32_t>, AMatieresUtilisateurs),
        (Const, std::span<const uint32_t>, AMatieresUtilisateursAConserver)),
    (ComPtr<IResultat>, ModifierMatieresUtilisateurTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Const, std::span<const uint32_t>, AMatieresUtilisateur),
        (Const, std::span<const uint32_t>, AMatieresUtilisateursAConserver),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, RemplacerResponsableAVenirDEleve, (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroAncienResponsable), (Entree, uint32_t, ANumeroNouveauResponsable)),
    (void, MAJDElevePourSession, (Entree, uint32_t, ANumeroEleve), (Entree, uint32_t, ANumeroSession),
        (Entree, uint32_t, AChoixResponsable)),
    (void, ActualiserDeClassePourSession, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroSession)),
    (void, SeparerResponsablesDElevePourSession, (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroSession)),
    (void, ReunirResponsablesDElevePourSession, (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroSession)),
    (void, ActualiserDeSession, (Entree, uint32_t, ANumeroSession)),
    (void, DepositionnerHorsSession, (Entree, uint32_t, ANumeroSession)),
    (void, DepositionnerSession, (Entree, uint32_t, ANumeroSession)),
    (void, RecalerPlaceApresModifDebutSession, (Entree, uint32_t, ANumeroSession), (Entree, uint32_t, ADebut)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRencontre)),
    (void, SupprimerOuDetacherResponsable, (Entree, uint32_t, ANumeroRencontre),
        (Entree, uint32_t, ANumeroResponsable)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRencontres),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerOuDetacherResponsableTableau, (Const, std::span<const uint32_t>, ATableauRencontre),
        (Entree, uint32_t, ANumeroResponsable), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Rencontre)

TLX_SERVICE(IServiceDisponibiliteRencontre, "{B95A8D32-A8A2-4EA9-8DF9-E60445D2B92B}",
    (void, Creer, (Entree, uint32_t, ANumeroSessionRencontre), (Entree, TypeGenreRencontre, AGenreRencontre),
        (Entree, uint32_t, ANumeroRencontre), (Const, TypeDynArrayIndisponibiliteRencontre, AIndisponibilites),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierIndisponibilite, (Entree, uint32_t, ANumeroDisponibiliteRencontre),
        (Const, TypeDynArrayIndisponibiliteRencontre, AIndisponibilites)),
    (void, Supprimer, (Entree, uint32_t, ANumeroDisponibiliteRencontre)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauDisponibilitesRencontre),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(DisponibiliteRencontre)
