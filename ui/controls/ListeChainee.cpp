#include "ui/controls/ListeChainee.h"

TListeChainee* CreerListeChainee() { return new TListeChainee; }

void LibererListeChainee(TListeChainee*& AListe) {
    if (!AListe) return;
    while (AListe->Tete) LibererNoeud(AListe->Tete, AListe);
    delete AListe;
    AListe = nullptr;
}

TNoeudChaine* CreerNoeud() { return new TNoeudChaine; }

void LibererNoeud(TNoeudChaine* ANoeud, TListeChainee* AListe) {
    if (!ANoeud) return;
    DetacherNoeud(ANoeud, AListe);
    delete ANoeud;
}

bool NoeudDansListe(const TNoeudChaine* ANoeud, const TListeChainee* AListe) {
    if (!ANoeud || !AListe) return false;
    for (const TNoeudChaine* n = AListe->Tete; n; n = n->Suivant)
        if (n == ANoeud) return true;
    return false;
}

void DetacherNoeud(TNoeudChaine* ANoeud, TListeChainee* AListe) {
    if (!NoeudDansListe(ANoeud, AListe)) return;
    if (ANoeud->Precedent) ANoeud->Precedent->Suivant = ANoeud->Suivant;
    if (ANoeud->Suivant) ANoeud->Suivant->Precedent = ANoeud->Precedent;
    if (AListe->Tete == ANoeud) AListe->Tete = ANoeud->Suivant;
    if (AListe->Queue == ANoeud) AListe->Queue = ANoeud->Precedent;
    ANoeud->Suivant = ANoeud->Precedent = nullptr;
}

void InsererNoeud(TNoeudChaine* ANoeud, int32_t APosition, TListeChainee* AListe) {
    if (!ANoeud || !AListe) return;
    if (APosition != 1 && AListe->Tete) {
        TNoeudChaine* r = AListe->Tete;
        for (int32_t i = 1; i < APosition && r; ++i) r = r->Suivant;
        if (r) {
            ANoeud->Precedent = r->Precedent;
            ANoeud->Suivant = r;
            if (r->Precedent)
                r->Precedent->Suivant = ANoeud;
            else
                AListe->Tete = ANoeud;
            r->Precedent = ANoeud;
        } else {
            ANoeud->Precedent = AListe->Queue;
            ANoeud->Suivant = nullptr;
            AListe->Queue->Suivant = ANoeud;
            AListe->Queue = ANoeud;
        }
        return;
    }
    ANoeud->Precedent = nullptr;
    ANoeud->Suivant = AListe->Tete;
    if (AListe->Tete)
        AListe->Tete->Precedent = ANoeud;
    else
        AListe->Queue = ANoeud;
    AListe->Tete = ANoeud;
}

TNoeudChaine* ExtraireNoeud(int32_t APosition, TListeChainee* AListe) {
    TNoeudChaine* n = NoeudEnPosition(APosition, AListe);
    DetacherNoeud(n, AListe);
    return n;
}

int32_t PositionNoeud(const TNoeudChaine* ANoeud, const TListeChainee* AListe) {
    if (!ANoeud || !AListe) return 0;
    int32_t i = 1;
    for (const TNoeudChaine* n = AListe->Tete; n; n = n->Suivant, ++i)
        if (n == ANoeud) return i;
    return 0;
}

TNoeudChaine* NoeudEnPosition(int32_t APosition, const TListeChainee* AListe) {
    if (!AListe || APosition < 1) return nullptr;
    TNoeudChaine* n = AListe->Tete;
    for (int32_t i = 1; i < APosition && n; ++i) n = n->Suivant;
    return n;
}

int32_t NombreNoeuds(const TListeChainee* AListe) {
    int32_t c = 0;
    for (const TNoeudChaine* n = AListe ? AListe->Tete : nullptr; n; n = n->Suivant) ++c;
    return c;
}
