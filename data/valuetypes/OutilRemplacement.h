#pragma once
// The transport records of the course-substitution tool: the model of a substitute course, the
// resources of each kind linked to it with their weeks, and its rights precisions, with the
// conversions that carry them through a service call.

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"

#include <array>
#include <cstdint>
#include <vector>

enum TypeDeterminationRemplacement : uint8_t {
    drProfsNouveauxSontRemplacants,          // new teachers of a course are the substitutes
    drProfsNouveauxOuDeplacesSontRemplacants, // new or moved teachers are
    drRemplacantsSimplesSeulement             // only simple substitutes
};
TLX_ENUM(TypeDeterminationRemplacement, drProfsNouveauxSontRemplacants, drProfsNouveauxOuDeplacesSontRemplacants,
         drRemplacantsSimplesSeulement)

struct TypeModeleSubstitutTmp {
    TypeStatutCours StatutCours = EnseignementNormal;
    uint32_t Duree = 0; // in places
    TypeDomaine Domaine;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroSite = 0;
    uint32_t NumeroPonderation = 0;
    uint32_t NumeroModalite = 0;
    bool CoEnseignement = false;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProf;
};
TLX_RECORD(TypeModeleSubstitutTmp, StatutCours, Duree, Domaine, NumeroMatiere, NumeroSite, NumeroPonderation,
           NumeroModalite, CoEnseignement, DomaineAppel, DomaineAppelSaisieProf)

struct TypeModeleRCRTmp {
    uint32_t NumeroRessource = 0;
    TypeDomaine DomaineRelation;
    friend bool operator==(const TypeModeleRCRTmp&, const TypeModeleRCRTmp&) = default;
};
TLX_RECORD(TypeModeleRCRTmp, NumeroRessource, DomaineRelation)
using TypeModelesRCRTmpDUnGenre = std::vector<TypeModeleRCRTmp>;
// One array per resource kind.
using TypeModelesRCRTmp = TTableauIndexe<TypeGenreRessource, TypeModelesRCRTmpDUnGenre>;

struct TypeRecModelesRCRTmp {
    TypeModelesRCRTmpDUnGenre ModelesProfesseur;
    TypeModelesRCRTmpDUnGenre ModelesGroupe;
    TypeModelesRCRTmpDUnGenre ModelesClasse;
    TypeModelesRCRTmpDUnGenre ModelesPartieDivision;
    TypeModelesRCRTmpDUnGenre ModelesSalle;

    TypeRecModelesRCRTmp() = default;
    explicit TypeRecModelesRCRTmp(const TypeModelesRCRTmp& AModeles);
    explicit operator TypeModelesRCRTmp() const;
};
TLX_RECORD(TypeRecModelesRCRTmp, ModelesProfesseur, ModelesGroupe, ModelesClasse, ModelesPartieDivision, ModelesSalle)

enum TypeGenrePrecisionDroit : uint8_t { GPD_ReservationSalleHebdo, GPD_SuppressionCours };
TLX_ENUM(TypeGenrePrecisionDroit, GPD_ReservationSalleHebdo, GPD_SuppressionCours)
enum TypeGenrePrecisionDroitPour : uint8_t {
    GPDP_GroupeUtilisateur,
    GPDP_Utilisateur,
    GPDP_ProfilProfesseur,
    GPDP_Professeur
};
TLX_ENUM(TypeGenrePrecisionDroitPour, GPDP_GroupeUtilisateur, GPDP_Utilisateur, GPDP_ProfilProfesseur,
         GPDP_Professeur)
// What a precision of rights is on: a course or a room.
enum TypeGenrePrecisionDroitSur : uint8_t { GPDS_Cours, GPDS_Salle };
TLX_ENUM(TypeGenrePrecisionDroitSur, GPDS_Cours, GPDS_Salle)

struct TypeModelePrecisionDroitTmp {
    TypeGenrePrecisionDroit GenreDroit = GPD_ReservationSalleHebdo;
    TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
    uint32_t NumeroPour = 0;
    friend bool operator==(const TypeModelePrecisionDroitTmp&, const TypeModelePrecisionDroitTmp&) = default;
};
TLX_RECORD(TypeModelePrecisionDroitTmp, GenreDroit, GenrePour, NumeroPour)
using TypeModelePrecisionsDroitsTmp = std::vector<TypeModelePrecisionDroitTmp>;

// One array per GenrePour.
struct TypeRecModelePrecisionsDroitsTmp {
    TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
    TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
    TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
    TypeModelePrecisionsDroitsTmp ModelesProfesseur;

    TypeRecModelePrecisionsDroitsTmp() = default;
    // Each entry to the array of its GenrePour, keeping the flat order within each.
    explicit TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp& APrecisions);
    // The four arrays one after the other, in GenrePour order.
    explicit operator TypeModelePrecisionsDroitsTmp() const;

private:
    TypeModelePrecisionsDroitsTmp& Du(TypeGenrePrecisionDroitPour AGenre);
};
TLX_RECORD(TypeRecModelePrecisionsDroitsTmp, ModelesGroupeUtilisateur, ModelesUtilisateur, ModelesProfilProfesseur,
           ModelesProfesseur)
