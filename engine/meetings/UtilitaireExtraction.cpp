#include "engine/meetings/UtilitaireExtraction.h"

#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/WinParametreUtilisateur.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace {

uint32_t Courant(const TXiCourant* ATable) { return ATable->GestionCourant()->NumeroArticleCourant(); }

// Reads the record, stores the flag and writes it back unchecked; the window of the current
// article follows. False for a missing record.
template <class TTable, class T>
bool Ecrire(TTable* ATable, uint32_t ANumero, bool T::*AChamp, bool AValeur) {
    T ligne;
    if (ANumero == 0 || !ATable->TryLireArticle(ANumero, ligne)) return false;
    ligne.*AChamp = AValeur;
    const bool ecrit = ATable->ModifierArticleSansControle(ANumero, ligne);
    // The window of the current article shows the new flag; the caller's other edits stay.
    if (ecrit && Courant(ATable) == ANumero) ATable->Courant().Contenu.*AChamp = AValeur;
    return ecrit;
}

// The flag of an existing record; False for a missing one.
template <class TTable, class T>
bool Lire(const TTable* ATable, uint32_t ANumero, bool T::*AChamp) {
    T ligne;
    return ANumero != 0 && ATable->TryLireArticle(ANumero, ligne) && ligne.*AChamp;
}

// The rule of groups, subjects, guardians and rooms: False for a missing record or the
// table's empty one, True without writing when the flag is already right.
template <class TTable, class T>
bool Poser(TTable* ATable, uint32_t ANumero, uint32_t ANumeroVide, bool T::*AChamp, bool AValeur) {
    T ligne;
    if (ANumero == 0 || ANumero == ANumeroVide || !ATable->TryLireArticle(ANumero, ligne)) return false;
    if (ligne.*AChamp == AValeur) return true;
    return Ecrire(ATable, ANumero, AChamp, AValeur);
}

template <class TTable, class T, class F>
void PourChaque(TTable* ATable, F AFaire) {
    std::vector<uint32_t> numeros;
    ATable->TousLesNumeros(numeros);
    for (uint32_t n : numeros) AFaire(n, ATable->GetArticleExistant(n)->Contenu());
}

// With AViderAvant every article of the table is set to not extracted first; then each listed
// one is extracted, through the table's operation.
void ExtraireListe(const TXi* ATable, std::span<const uint32_t> ANumeros, bool AViderAvant,
                   bool (*AExtraire)(uint32_t, bool)) {
    if (AViderAvant) {
        std::vector<uint32_t> numeros;
        ATable->TousLesNumeros(numeros);
        for (uint32_t n : numeros) AExtraire(n, false);
    }
    for (uint32_t n : ANumeros) AExtraire(n, true);
}

} // namespace

bool ExtraireClasse(uint32_t ANumeroClasse, bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && base->XiClasse()->ModifierEstExtrait(ANumeroClasse, AExtraire);
}

void ExtraireClasses(std::span<const uint32_t> ANumeros, bool AViderAvant) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    if (AViderAvant) base->XiClasse()->ModifierEstExtraitDeToutes(false);
    for (uint32_t n : ANumeros) ExtraireClasse(n, true);
}

bool ExtraireEleveCourant(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && Ecrire(base->XiEleve(), Courant(base->XiEleve()), &TypeEleve::EstExtrait, AExtraire);
}

bool ExtraireEleve(uint32_t ANumeroEleve, bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && Ecrire(base->XiEleve(), ANumeroEleve, &TypeEleve::EstExtrait, AExtraire);
}

void ExtraireTousLesEleves(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    PourChaque<TXiEleve, TypeEleve>(base->XiEleve(), [&](uint32_t n, const TypeEleve& e) {
        if (e.EstExtrait != AExtraire) Ecrire(base->XiEleve(), n, &TypeEleve::EstExtrait, AExtraire);
    });
}

bool ExtraireGroupe(uint32_t ANumeroGroupe, bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && Poser(base->XiGroupe(), ANumeroGroupe, base->XiGroupe()->NumeroGroupeVide(),
                         &TypeGroupe::EstExtrait, AExtraire);
}

void ExtraireGroupes(std::span<const uint32_t> ANumeros, bool AViderAvant) {
    if (TBaseXiBrv* base = BaseXiMoteur()) ExtraireListe(base->XiGroupe(), ANumeros, AViderAvant, &ExtraireGroupe);
}

bool ExtraireMatiereCourante(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && ExtraireMatiere(Courant(base->XiMatiere()), AExtraire);
}

bool ExtraireMatiere(uint32_t ANumeroMatiere, bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && Poser(base->XiMatiere(), ANumeroMatiere, base->XiMatiere()->NumeroMatiereVide(),
                         &TypeMatiere::EstExtraite, AExtraire);
}

void ExtraireMatieres(std::span<const uint32_t> ANumeros, bool AViderAvant) {
    if (TBaseXiBrv* base = BaseXiMoteur()) ExtraireListe(base->XiMatiere(), ANumeros, AViderAvant, &ExtraireMatiere);
}

void ExtraireTousLesProfesseurs(bool AExtraire) {
    if (TBaseXiBrv* base = BaseXiMoteur()) base->XiProfesseur()->ModifierEstExtraitDeTous(AExtraire);
}

void ExtraireProfesseurs(std::span<const uint32_t> ANumeros, bool AViderAvant) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    if (AViderAvant) base->XiProfesseur()->ModifierEstExtraitDeTous(false);
    for (uint32_t n : ANumeros) base->XiProfesseur()->ModifierEstExtrait(n, true);
}

void RestreindreProfesseursExtraits(std::span<const uint32_t> ANumeros) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    TypeEnsembleCardinal gardes;
    gardes.AddNotSorted(ANumeros);
    for (uint32_t n : base->XiProfesseur()->NumerosProfesseursExtraits())
        if (!gardes.Contains(n)) base->XiProfesseur()->ModifierEstExtrait(n, false);
}

bool ExtraireResponsableCourant(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && Poser(base->XiResponsable(), Courant(base->XiResponsable()), 0, &TypeResponsable::EstExtrait,
                         AExtraire);
}

bool ExtraireSalleCourante(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && ExtraireSalle(Courant(base->XiSalle()), AExtraire);
}

bool ExtraireSalle(uint32_t ANumeroSalle, bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base && Poser(base->XiSalle(), ANumeroSalle, base->XiSalle()->NumeroSalleVide(), &TypeSalle::EstExtraite,
                         AExtraire);
}

void ExtraireToutesLesSalles(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    PourChaque<TXiSalle, TypeSalle>(base->XiSalle(), [&](uint32_t n, const TypeSalle&) {
        const bool dansUnGroupe = base->XiRelationSalles()->GroupeDeLaSalle(n) != 0;
        ExtraireSalle(n, AExtraire && !dansUnGroupe);
    });
}

bool ExtraireRencontreCourante(bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    TXiRencontre* rencontres = base->XiRencontre();
    const uint32_t n = Courant(rencontres);
    if (!rencontres->Existe(n)) return false;
    if (AExtraire && rencontres->EstSansDemande(n)) return false;
    Ecrire(rencontres, n, &TypeRencontre::EstExtraite, AExtraire);
    return true;
}

bool ExtraireRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool AExtraire) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    switch (AGenre) {
    case Professeur: return base->XiProfesseur()->ModifierEstExtrait(ANumero, AExtraire);
    case Groupe: return ExtraireGroupe(ANumero, AExtraire);
    case Classe: return ExtraireClasse(ANumero, AExtraire);
    case Salle: return base->XiSalle()->ModifierEstExtraite(ANumero, AExtraire);
    default: return false;
    }
}

void ExtraireCours(uint32_t ANumeroCours, bool AExtraire, bool AForcerFils) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    TXiCours* table = base->XiCours();
    TypeCours cours;
    if (!table->TryLireArticle(ANumeroCours, cours) || cours.StatutCours != EnseignementNormal) return;
    if (cours.Parente == CoursFils) {
        if (cours.EstExtrait != AExtraire && cours.NumeroCoursPere != ANumeroCours)
            ExtraireCours(cours.NumeroCoursPere, AExtraire, false);
        return;
    }
    if (cours.Parente == CoursPere && (AForcerFils || !AExtraire || EstCoursDeploye(ANumeroCours)))
        for (uint32_t fils : table->NumerosCoursFils(ANumeroCours))
            Ecrire(table, fils, &TypeCours::EstExtrait, AExtraire);
    if (cours.EstExtrait != AExtraire) Ecrire(table, ANumeroCours, &TypeCours::EstExtrait, AExtraire);
}

bool EstSalleExtraite(uint32_t ANumeroSalle, bool AViaGroupeDeploye, bool AViaGroupe) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypeSalle salle;
    if (!base || ANumeroSalle == 0 || !base->XiSalle()->TryLireArticle(ANumeroSalle, salle)) return false;
    if (salle.EstExtraite) return true;
    const uint32_t groupe = base->XiRelationSalles()->GroupeDeLaSalle(ANumeroSalle);
    if (groupe == 0) return false;
    const bool viaGroupe = AViaGroupe || (AViaGroupeDeploye && EstRessourceDeployee(Salle, groupe));
    if (!viaGroupe && salle.NombreDOccurences <= 1) return false;
    return Lire(base->XiSalle(), base->XiRelationSalles()->GroupeRacineDeLaSalle(ANumeroSalle),
                &TypeSalle::EstExtraite);
}

bool EstRessourceCouranteExtraite(TypeGenreRessource AGenre) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    switch (AGenre) {
    case Professeur:
    case Groupe:
    case Classe: return EstRessourceExtraite(AGenre, Courant(base->GetTableRessource(AGenre)));
    case Salle: return EstSalleExtraite(Courant(base->XiSalle()), true, false);
    default: return false;
    }
}

bool EstRessourceExtraite(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    switch (AGenre) {
    case Professeur: return Lire(base->XiProfesseur(), ANumero, &TypeProfesseur::EstExtrait);
    case Groupe: return Lire(base->XiGroupe(), ANumero, &TypeGroupe::EstExtrait);
    case Classe: return Lire(base->XiClasse(), ANumero, &TypeClasse::EstExtrait);
    case Salle: {
        if (!base->XiSalle()->Existe(ANumero)) return false;
        const uint32_t racine = base->XiRelationSalles()->GroupeRacineDeLaSalle(ANumero);
        return Lire(base->XiSalle(), racine ? racine : ANumero, &TypeSalle::EstExtraite);
    }
    default: return false;
    }
}
