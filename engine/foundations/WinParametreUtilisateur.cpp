#include "engine/foundations/WinParametreUtilisateur.h"

#include "data/valuetypes/OutilDuree.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCours.h"

#include <array>

namespace {

struct TypeParametresUtilisateur {
    TypeStyleCours Style;
    bool DureesEnHeuresMinutes = false;
    std::array<bool, NombreGenresRessource> RessourceDeployee{};
    std::array<TypeEnsembleCardinal, NombreGenresRessource> ExceptionsRessource;
    bool CoursDeployes = false;
    TypeEnsembleCardinal ExceptionsCours;
    std::array<uint32_t, NombreGenresRessource> PremiereFamille{}; // 0: not yet computed
};

TypeParametresUtilisateur& Parametres() {
    static TypeParametresUtilisateur parametres;
    return parametres;
}

TypeGenreFamille GenreFamilleDe(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur: return FAM_Professeur;
    case Groupe: return FAM_Groupe;
    case Classe: return FAM_Classe;
    case Salle: return FAM_Salle;
    default: return FAM_Aucun; // parts of a class have no families of their own
    }
}

// The course's record; raises EExceptionArticleInexistant when there is no such course.
TypeCours LireCours(TBaseXiBrv* ABase, uint32_t ANumeroCours) {
    TXiClientServeur_::VerifierArticle(ABase ? ABase->XiCours() : nullptr, ANumeroCours, false);
    TypeCours cours;
    ABase->XiCours()->LireArticle(ANumeroCours, cours);
    return cours;
}

} // namespace

TypeStyleCours& StyleCours() { return Parametres().Style; }

bool AffichageDureesEnHeuresMinutes() { return Parametres().DureesEnHeuresMinutes; }

void SetAffichageDureesEnHeuresMinutes(bool AVal) {
    Parametres().DureesEnHeuresMinutes = AVal;
    if (ComPtr<IOutilDuree> outil = ExtensionDe<IOutilDuree>()) outil->SetModeAffichage(AVal ? 0 : 1);
}

bool RessourceDeployeeParDefaut(TypeGenreRessource AGenre) { return Parametres().RessourceDeployee[AGenre]; }

void SetRessourceDeployeeParDefaut(TypeGenreRessource AGenre, bool ADeployer) {
    Parametres().RessourceDeployee[AGenre] = ADeployer;
}

TypeEnsembleCardinal& IdentsExceptionsDeploiementRessource(TypeGenreRessource AGenre) {
    return Parametres().ExceptionsRessource[AGenre];
}

bool EstRessourceDeployee(TypeGenreRessource AGenre, uint32_t ANumero) {
    const TypeParametresUtilisateur& p = Parametres();
    bool deployee = p.RessourceDeployee[AGenre];
    if (AGenre != Groupe && AGenre != Classe && AGenre != Salle) return deployee;
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return deployee;
    const uint32_t ident = base->GetTableRessource(AGenre)->IdentDeNumero(ANumero);
    if (ident != 0 && p.ExceptionsRessource[AGenre].Contains(ident)) deployee = !deployee;
    return deployee;
}

bool DeploiementCoursParDefaut() { return Parametres().CoursDeployes; }

const TypeEnsembleCardinal& IdentsExceptionsDeploiementCours() { return Parametres().ExceptionsCours; }

void SetDeploiementCoursParDefaut(bool ADeployer) {
    TParametresAffCours::ViderIdentsExceptionsDeploiementCours();
    Parametres().CoursDeployes = ADeployer;
}

bool EstCoursDeploye(uint32_t ANumeroCours) {
    TBaseXiBrv* base = BaseXiMoteur();
    const TypeCours cours = LireCours(base, ANumeroCours);
    if (cours.Parente != CoursPere) return false;
    const TypeParametresUtilisateur& p = Parametres();
    return p.ExceptionsCours.Contains(cours.Ident) ? !p.CoursDeployes : p.CoursDeployes;
}

uint32_t NumeroPremiereFamilleDuGenre(TypeGenreRessource AGenre) {
    uint32_t& premiere = Parametres().PremiereFamille[AGenre];
    if (premiere != 0) return premiere;
    const TypeGenreFamille genre = GenreFamilleDe(AGenre);
    TBaseXiBrv* base = BaseXiMoteur();
    if (genre == FAM_Aucun || !base) return 0;
    TXiFamille* familles = base->XiFamille();
    for (uint32_t n : *familles) {
        const TypeFamille& famille = familles->GetArticleExistant(n)->Contenu();
        if (famille.GenresFamille.Contains(genre) && !famille.Nom.empty()) return premiere = n;
    }
    return 0;
}

void ReinitialiserParametresUtilisateur() { Parametres() = TypeParametresUtilisateur{}; }

void TParametresAffCours::ViderIdentsExceptionsDeploiementCours() { Parametres().ExceptionsCours.Clear(); }

void TParametresAffCours::DeployerCoursNumero(uint32_t ANumeroCours, bool ADeployer) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours cours;
    if (!base || !base->XiCours()->TryLireArticle(ANumeroCours, cours)) return;
    if (cours.StatutCours != EnseignementNormal) return;
    uint32_t ident;
    if (cours.Parente == CoursFils) {
        ident = base->XiCours()->IdentDeNumero(cours.NumeroCoursPere);
    } else {
        if (base->XiRelationCours()->NombreFils(ANumeroCours) == 0) return;
        ident = cours.Ident;
    }
    TypeParametresUtilisateur& p = Parametres();
    if (ADeployer != p.CoursDeployes && ident != 0) p.ExceptionsCours.Add(ident);
}
