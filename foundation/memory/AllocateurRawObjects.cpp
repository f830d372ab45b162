#include "foundation/memory/AllocateurRawObjects.h"

#include "foundation/rtl/Exceptions.h"

TLX_CLASS_IMPL(TAllocateurRawObjects)

TAllocateurRawObjects::TAllocateurRawObjects(const TClasseObjetsBruts& AClass, bool ADestructeurNecessaire,
                                             int32_t ANbElements)
    : TAllocateurParBloc(AClass.TailleInstance, ANbElements), FClass(&AClass),
      FDestructeurNecessaire(ADestructeurNecessaire), FCleanupNecessaire(AClass.CleanupNecessaire) {
    if (FDestructeurNecessaire || FCleanupNecessaire) FOffsetOwner = AgrandirElement(sizeof(void*));
}

TAllocateurRawObjects::~TAllocateurRawObjects() {
    TAllocateurRawObjects::Clear();
}

void TAllocateurRawObjects::VerifierClasse(const TClasseObjetsBruts& AClass) const {
    if (AClass.Construire != FClass->Construire)
        throw EInvalidCast(u"Classe d'objets différente de celle de l'allocateur");
}

void* TAllocateurRawObjects::AllouerObjet() {
    void* objet = Allouer();
    try {
        FClass->Construire(objet);
    } catch (...) {
        Liberer(objet);
        throw;
    }
    return objet;
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet) {
    if (!AObjet) return;
    if (FDestructeurNecessaire) {
        FClass->Detruire(AObjet);
        if (Proprietaire(AObjet)) Liberer(AObjet);
        return;
    }
    if (FCleanupNecessaire) FClass->Finaliser(AObjet);
    Liberer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets() {
    if (!FOffsetOwner) return; // without owner slots the live elements cannot be told apart
    for (TypeBlocMemoire* bloc = FDernierBloc; bloc; bloc = bloc->BlocPrecedent) {
        const int32_t n = bloc == FDernierBloc ? bloc->NbElems - FNbElemsAvantNouvelleAlloc : bloc->NbElems;
        auto* element = static_cast<char*>(bloc->Adresse);
        for (int32_t i = 0; i < n; ++i, element += FTailleBloc)
            if (Proprietaire(element)) DetruireObjet(element);
    }
}

void TAllocateurRawObjects::Clear() {
    if (FNbElemsAlloues > 0 && (FDestructeurNecessaire || FCleanupNecessaire)) DetruireTousLesObjets();
    TAllocateurParBloc::Clear();
}
