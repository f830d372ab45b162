#pragma once
// The declarations of the services of families and their elements, discipline poles, marking
// periods and their links to levels and classes.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/PeriodesNotation.h"
#include "data/valuetypes/Type_Arrondi.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/Type_GenreFamille.h"

#include <span>

TLX_SERVICE(IServiceFamille, "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}",
    (void, Creer, (Const, String, ANom), (Entree, TypeGenresFamille, AGenresFamille),
        (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterGenre, (Entree, uint32_t, ANumeroFamille), (Const, TypeGenreFamille, AGenreFamille)),
    (void, EnleverGenre, (Entree, uint32_t, ANumeroFamille), (Const, TypeGenreFamille, AGenreFamille)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroFamille), (Const, String, ANom)),
    (ComPtr<IResultat>, ModifierGenres, (Entree, uint32_t, ANumeroFamille),
        (Const, TypeGenresFamille, AGenresAjoutes), (Const, TypeGenresFamille, AGenresSoustraits),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierGenresTableau, (Const, std::span<const uint32_t>, ATableauFamilles),
        (Const, TypeGenresFamille, AGenresAjoutes), (Const, TypeGenresFamille, AGenresSoustraits),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroFamille)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauFamilles),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Famille)

TLX_SERVICE(IServiceFamilleGenerique, "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}",
    (void, CreerSurModele, (Var, TypeFamilleGenerique, AFamilleGenerique), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeGenreFamilleGenerique, AGenre), (Const, String, ALibelle),
        (Entree, uint32_t, ANumeroProfesseur), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroFamilleGenerique), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroFamilleGenerique)))
TLX_GETTER_SERVICE(FamilleGenerique)

TLX_SERVICE(IServicePeriodeNotation, "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}",
    (void, Creer, (Const, String, ALibelle), (Const, String, AAbreviation),
        (Entree, TypeGenreNotation, AGenreNotation),
        (Entree, TypeNotationTrimestrielle, ANotationTrimestrielle),
        (Entree, TypeNotationSemestrielle, ANotationSemestrielle), (Entree, bool, AModifiable),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroPeriodeNotation),
        (Var, TypePeriodeNotation, APeriodeNotation)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroPeriodeNotation), (Const, String, ALibelle)),
    (void, ModifierAbreviation, (Entree, uint32_t, ANumeroPeriodeNotation), (Const, String, AAbreviation)),
    (void, ModifierDateDebut, (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, TDateTime, ADate)),
    (ComPtr<IResultat>, ModifierDateDebutTableau, (Const, std::span<const uint32_t>, ATableauPeriodeNotation),
        (Entree, TDateTime, ADate), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateFin, (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, TDateTime, ADate)),
    (ComPtr<IResultat>, ModifierDateFinTableau, (Const, std::span<const uint32_t>, ATableauPeriodeNotation),
        (Entree, TDateTime, ADate), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPeriodeNotation)))
TLX_GETTER_SERVICE(PeriodeNotation)

TLX_SERVICE(IServicePoleDisciplinaire, "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}",
    (void, CreerSurModele, (Var, TypePoleDisciplinaire, APoleDisciplinaire), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroPoleDisciplinaire), (Const, String, ALibelle)),
    (void, ModifierCoordinateur, (Entree, uint32_t, ANumeroPoleDisciplinaire),
        (Entree, uint32_t, ANumeroCoordinateur)),
    (ComPtr<IResultat>, ModifierCoordinateurTableau,
        (Const, std::span<const uint32_t>, ATableauPoleDisciplinaires),
        (Entree, uint32_t, ANumeroCoordinateur), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPoleDisciplinaire)))
TLX_GETTER_SERVICE(PoleDisciplinaire)

TLX_SERVICE(IServiceRelationFamille, "{F18DA70A-727D-42B2-A5F6-F686E26035AC}",
    (void, Creer, (Entree, uint32_t, ANumeroSousFamille), (Entree, TypeGenreFamille, AGenreFamilleElement),
        (Entree, uint32_t, ANumeroElement), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroRelationFamille),
        (Var, TypeRelationFamille, ARelationFamille)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationFamille)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelationsFamille),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, MettreAJourSousFamillesElements, (Entree, TypeGenreFamille, AGenreElements),
        (Const, std::span<const uint32_t>, ANumerosElements),
        (Const, std::span<const uint32_t>, ANouveauxNumerosSousFamilles),
        (Const, std::span<const uint32_t>, ANumerosSousFamillesALaisser),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationFamille)

TLX_SERVICE(IServiceRelationNiveauPeriodeNotation, "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}",
    (void, CreerSurModele, (Var, TypeRelationNiveauPeriodeNotation, ARelationNiveauPeriodeNotation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, uint32_t, ANumeroNiveau),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationNiveauPeriodeNotation)))
TLX_GETTER_SERVICE(RelationNiveauPeriodeNotation)

TLX_SERVICE(IServiceRelationPeriodeNotationClasse, "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}",
    (void, CreerSurModele, (Var, TypeRelationPeriodeNotationClasse, ARelationPeriodeNotationClasse),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, uint32_t, ANumeroClasse),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCoefficient, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, uint16_t, ACoefficient)),
    (void, ModifierArrondi, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, Type_Arrondi::TypeArrondi, AArrondi)),
    (void, ModifierNoteCloture, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, bool, ACloturer)),
    (ComPtr<IResultat>, ModifierNoteClotureDuTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ACloturer), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierApprCloture, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, bool, ACloturer)),
    (ComPtr<IResultat>, ModifierApprClotureDuTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ACloturer), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierB2ICloture, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, bool, ACloturer)),
    (ComPtr<IResultat>, ModifierB2IClotureDuTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ACloturer), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierBulletin, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, uint32_t, ANumeroBulletin)),
    (ComPtr<IResultat>, ModifierBulletinDuTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, uint32_t, ANumeroBulletin), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateClotureVS, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, TDateTime, ADateClotureVS)),
    (ComPtr<IResultat>, ModifierDateClotureVSDuTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TDateTime, ADateClotureVS), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, ModifierDateClotureVSDuTableauParLaDateConseil,
        (Const, std::span<const uint32_t>, ATableauRelations), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateBulletin, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, TDateTime, ADatePublicationBulletin)),
    (void, ModifierTableauDatePublicationBulletin, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TDateTime, ADatePublicationBulletin), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPublierBulletin, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, bool, ABulletinPublie)),
    (void, ModifierTableauPublierBulletin, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ABulletinPublie), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateReleve, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, TDateTime, ADatePublicationReleve)),
    (void, ModifierTableauDatePublicationReleve, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TDateTime, ADatePublicationReleve), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierPublierReleve, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse),
        (Entree, bool, ARelevePublie)),
    (void, ModifierTableauPublierReleve, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, bool, ARelevePublie), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDateConseilClasse, (Entree, uint32_t, ANumeroClasse), (Entree, TDateTime, ADateConseil),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, bool, ADateClotureVS)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationPeriodeNotationClasse)))
TLX_GETTER_SERVICE(RelationPeriodeNotationClasse)
