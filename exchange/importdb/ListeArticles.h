#pragma once
// A value list of article references, in insertion order, duplicates allowed: what index
// walks and searches of referencing articles answer, and what readers pass around. A walk
// (Parcourir) drops the references whose article is gone, before or during the visit.

#include "exchange/importdb/ReferenceArticle.h"

#include <vector>

class TArticle;
class TArticle_;

struct TListeArticles {
    std::vector<TypeReferenceArticle> FItems;

    void Vider() { FItems.clear(); }
    int32_t NombreElements() const { return int32_t(FItems.size()); }
    const TypeReferenceArticle& operator[](int32_t AIndice) const { return FItems[size_t(AIndice)]; }
    int32_t AjouterElement(const TypeReferenceArticle& AReference);
    void Ajouter(int32_t AIndice, TObject* ATable) { AjouterElement({AIndice, ATable}); }
    // The article's reference when it is valid; nothing otherwise.
    void Ajouter(TArticle_* AArticle);
    void Ajouter(const std::vector<TypeReferenceArticle>& AReferences);
    // A transient copy of the article at a position (to be recycled by the caller); null
    // outside the list or when the article is gone.
    TArticle* GetArticle(int32_t AIndice) const;
    // The first position of an equal reference; AIndice 0 when there is none.
    bool ChercherReference(const TypeReferenceArticle& AReference, int32_t& AIndice) const;
    bool ChercherArticle(TArticle_* AArticle, int32_t& AIndice) const;
    bool Contient(TArticle_* AArticle) const {
        int32_t i;
        return ChercherArticle(AArticle, i);
    }
    void SupprimerElement(int32_t AIndice);
    // Removes the first equal reference.
    void Enlever(const TypeReferenceArticle& AReference);
    void Enlever(int32_t AIndice, TObject* ATable) { Enlever({AIndice, ATable}); }
    // Copies AReferences from ADebut on into the same positions (appending past the end);
    // empties the list when ADebut is at or past the source's end.
    void Assigner(const std::vector<TypeReferenceArticle>& AReferences, int32_t ADebut);
    // Visits every live reference in order (SetRang, SetReference, Traiter) until Traiter
    // answers True; dead references are dropped. True when the visitor stopped the walk.
    bool Parcourir(ICustomTraiterArticle* AVisiteur);
};

// Whether the reference names a live article of a kernel table.
bool EstReferenceVivante(const TypeReferenceArticle& AReference);
