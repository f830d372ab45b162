#pragma once
// Comparison indexes: the numbers of a table's articles sorted on record fields.
//
// Order: ascending by the compare function over every key field; equal keys by ascending
// mode, then by ascending number. A filter gives each record its mode: not indexed, unique
// (sorted in at once, duplicate keys refused) or non-unique (its number waits in the
// pending set and is sorted in, in one batch, when the index is next read).
//
//     sorted list  [7][2][9][4]       (ranks 1..4, transactional)
//     pending set  {3, 8}             (non-unique numbers not yet sorted in)
//
// Between a "before" and its "after" notification the index keeps the change in progress:
// the new record's mode, where the old one was found (location state) and where the new
// one goes (insertion rank).
//
// A table's level reaches the index's two lists only at their first change in it: a level
// opened on a table counts here, and the first change opens the levels counted (the lists are
// then as they were when each opened, nothing having changed since); the end of a level not
// opened only counts down. The levels not opened are always the innermost: a table whose level
// changes one index of ten opens and ends two lists, not twenty.

#include "data/xi/ChampsXi.h"
#include "data/xi/IndexXi.h"
#include "foundation/collections/EnsembleTransactionnel.h"
#include "foundation/collections/ListeTransactionnelle.h"

#include <span>

// The sorted list of numbers of a comparison index.
class TListeTrieeParNumeros : public TListe_Transactionnelle {
    TLX_CLASS(TListeTrieeParNumeros, TListe_Transactionnelle)
public:
    // The storage, for prefetching the probes of a search.
    const uint32_t* Donnees() const { return Elements(); }
};

// A filter method: from a record to its mode in the index.
struct TFiltreIndexXi {
    TypeModeIndexation (*Fonction)(void* ADonnee, const void* ARecord);
    void* Donnee;

    TypeModeIndexation operator()(const void* ARecord) const { return Fonction(Donnee, ARecord); }
};

struct TAuxDeclIndex {
    static TypeModeIndexation DeclIndexUnique(void*, const void*) { return modeUnique; }
    static TypeModeIndexation DeclIndexNonUnique(void*, const void*) { return modeNonUnique; }
};
// The filter of an unfiltered index.
TFiltreIndexXi DeclIndex(bool AUnique);

// Indexes the records whose Boolean field holds True (or, built with AInverse, False).
class TFiltreChampBool : public TObject {
    TLX_CLASS(TFiltreChampBool, TObject)
public:
    TFiltreChampBool(int32_t APosition, TypeModeIndexation AModeFaux, TypeModeIndexation AModeVrai)
        : FPosition(APosition), FModes{AModeFaux, AModeVrai} {}

    TFiltreIndexXi Filtre() { return {&Filtrer, this}; }

private:
    static TypeModeIndexation Filtrer(void* ADonnee, const void* ARecord);

    int32_t FPosition;
    TypeModeIndexation FModes[2];
};

class TIndexComparaison_ : public TIndexXi {
    TLX_CLASS(TIndexComparaison_, TIndexXi)
public:
    // An explicit compare function and data (not owned) and the key fields; the index
    // registers itself with the table and owns AObjetFiltre.
    TIndexComparaison_(TXi* ATable, TObject* AObjetFiltre, TFiltreIndexXi AFiltre,
                       TFonctionComparaisonXi AFonction, void* ADonnee, std::vector<TChampXi> AChamps);
    // A field comparer: its function, and itself as the owned object and the function's data.
    TIndexComparaison_(TXi* ATable, TObject* AObjetFiltre, TFiltreIndexXi AFiltre,
                       TComparateurXi AComparateur);

    bool AvantInsertion(uint32_t ANumero, const void* ARecord) override;
    void ApresInsertion(uint32_t ANumero) override;
    // Unfiltered: a non-unique index takes the whole lot into its pending set; a unique one the
    // rows whose keys each go after the one before, the first after the list's last.
    uint32_t AvantInsertionLot(uint32_t APremier, void* const* ARecords, uint32_t ANombre) override;
    void ApresInsertionLot(uint32_t APremier, uint32_t ANombre) override;
    // Final: the table skips both for a replacement that keeps the key bytes of an
    // unfiltered index on one plain integer key, which relies on what they do then.
    bool AvantRemplacement(uint32_t ANumero, const void* AAncien, const void* ANouveau) final;
    void ApresRemplacement(uint32_t ANumero) final;
    bool AvantRetrait(uint32_t ANumero, const void* ARecord) override;
    void ApresRetrait(uint32_t ANumero) override;
    void ViderHook() override;
    THookXi* DebutNiveau() override;
    String TexteObjetPossede() const override { return FTexteComparateur; }
    void AnnulerNiveau(THookXi* ASauvegarde) override;
    void ValiderNiveau(THookXi* ASauvegarde) override;

    void SuivantDansIndex(int32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroDeRang(int32_t ARang) override;
    int32_t RangDeNumero(uint32_t ANumero) override;
    void NumerosDansOrdre(std::vector<uint32_t>& ANumeros) override;
    int32_t NombreDansIndex() override;

    // Searches by key record (N leading key fields, 0 for all); each first sorts in the
    // pending numbers.
    // The lower bound: the first rank whose key is not lower (count + 1 when none). A key not
    // found leaves its lower bound as the place the next unique insertion tries first: a
    // search for a free key then its insertion make one dichotomy, not two.
    int32_t ChercherRang(const void* ACle, int32_t N, bool& ATrouve);
    // How many consecutive articles have the key, and the first one's rank.
    int32_t CompterEgaux(const void* ACle, int32_t N, int32_t& APremierRang);
    void NumerosCorrespondants(const void* ACle, int32_t N, std::vector<uint32_t>& ANumeros);
    void ArticlesCorrespondants(const void* ACle, int32_t N, std::vector<TArticleXi_*>& AArticles);
    int32_t NombreCorrespondants(const void* ACle, int32_t N);
    // The first matching number, 0 when none.
    uint32_t Chercher(const void* ACle, int32_t N);
    // The same on a plain key of 32-bit integers (CleDirecte cleU32), from its value: no key
    // record is built, the search reading nothing of it but the key.
    uint32_t ChercherValeur(uint32_t AValeur);
    // The given numbers that are articles in the index, in index order.
    void Filtrer(std::span<const uint32_t> ANumeros, std::vector<uint32_t>& AResultat, bool ASansDoublons);

    const std::vector<TChampXi>& Champs() const { return FChamps; }
    const TFiltreIndexXi& Filtre() const { return FFiltre; }
    // The plain key compared by value, when the comparer compiled to one.
    const TCleDirecte& CleDirecte() const { return FCleDirecte; }
    // Filtered by one of the two plain declarations.
    bool EstNonFiltre() const;
    bool EstUnique() const { return FFiltre.Fonction == &TAuxDeclIndex::DeclIndexUnique; }
    // For tests and diagnostics: the state without sorting the pending numbers in.
    const TListeTrieeParNumeros& ListeTriee() const { return FListe; }
    const TEnsemble_Transactionnel& EnAttente() const { return FEnAttente; }

protected:
    // Sorts the pending numbers in (before any read); every search pays only the test.
    void TrierEnAttente() {
        if (FEnAttente.Count() != 0) TrierEnAttenteNonVide();
    }

private:
    enum TypeLocalisation : uint8_t { locRien, locEnAttente, locNonIndexe, locDansListe };

    const void* Rec(uint32_t ANumero) const { return FTable->RecordDe(ANumero); }
    // The record's mode: the plain declarations give every record the same, uncalled.
    TypeModeIndexation Mode(const void* ARecord) const {
        return FModeFixe != modeNonIndexe ? FModeFixe : FFiltre(ARecord);
    }
    void TrierEnAttenteNonVide();
    // Before any change of the two lists: the table's levels counted get opened on them.
    void OuvrirNiveauxDemandes() {
        if (FNiveauxDemandes > 0) OuvrirNiveauxDemandesNonNuls();
    }
    void OuvrirNiveauxDemandesNonNuls();
    // Whether ACle compares above the list's last record on the first N key fields (0: all):
    // the keys of a table being loaded come in ascending order and go after it.
    bool ApresDernier(const void* ACle, int32_t N) const {
        const int32_t nb = FListe.Count();
        return nb > 0 && FFonction(FDonnee, Rec(FListe.GetVal(nb - 1)), ACle, N) < 0;
    }
    // The 1-based lower bound of (key, mode, number) in the sorted list from ADebut.
    int32_t Dichotomie(const void* ACle, int32_t N, TypeModeIndexation AMode, uint32_t ANumero,
                       int32_t ADebut, bool& ATrouve);
    // Whether a record not in the list goes at that rank: the neighbours there are lower and
    // greater over every key field, so no equal key is held and the rank is the lower bound.
    bool PlaceLibre(int32_t ARang, const void* ARecord) const;
    // The rank of a number whose record is ARecord; 0 when the list does not hold it.
    int32_t RangExact(uint32_t ANumero, const void* ARecord, TypeModeIndexation AMode);
    void Localiser(uint32_t ANumero, const void* ARecord, TypeModeIndexation AMode);
    int32_t ComparerOrdre(uint32_t A, uint32_t B) const;
    // Whether two records compare equal over every key field.
    bool ClesEgales(const void* A, const void* B) const;
    void FusionnerEnAttente(std::vector<uint32_t>& ANumeros);
    // The sort checks of the xi.verifindexes option.
    void VerifierTri() const;

    TListeTrieeParNumeros FListe;
    std::vector<TChampXi> FChamps;
    TCleDirecte FCleDirecte;
    String FTexteComparateur;
    TypeModeIndexation FModeNouveau = modeNonIndexe;
    TypeLocalisation FEtatLocalisation = locRien;
    TFiltreIndexXi FFiltre;
    TypeModeIndexation FModeFixe = modeNonIndexe; // the mode of every record when unfiltered
    std::unique_ptr<TObject> FObjetFiltre;
    int32_t FRangCache = 0;
    int32_t FPositionLocalisee = 0;
    int32_t FRangInsertion = 0;
    int32_t FRangSuggere = 0; // the lower bound of the last key searched and not found, 0 none
    TEnsemble_Transactionnel FEnAttente;
    // The innermost levels of the table not opened on the lists yet.
    int32_t FNiveauxDemandes = 0;
};

// The indexes that the engine creates for itself (reverse look-ups of referencings).
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
    TLX_CLASS(TIndexComparaisonInterne_, TIndexComparaison_)
public:
    using TIndexComparaison_::TIndexComparaison_;
    String ToString() const override { return u"IndexReferencement : " + TIndexComparaison_::ToString(); }
};

// A comparison index of the table, unfiltered, whose first key fields are exactly the given
// ones (in any order): a unique one as soon as met, else the first non-unique one; when none
// fits, a new internal non-unique index on those fields.
TIndexComparaison_* IndexPourChamps(TXi* ATable, std::span<const TChampXi> AChamps);

// The filter of a table's filtered index: with an empty name the plain declaration and no
// filter object; otherwise the records whose Boolean field is True are indexed ("!" first:
// False), unique or not.
void CreerFiltreChampBool(TXi* ATable, StringView ANomChamp, bool AUnique, TObject*& AObjetFiltre,
                          TFiltreIndexXi& AFiltre);

// A walk over an index. State: 0 not started, 1 running, 2 ended.
struct TypeParcoursIndex {
    uint8_t FEtat = 2;
    int32_t FRang = 0;
    uint32_t FNumero = 0;
    TIndexXi* FIndex = nullptr;
    TXi* FTable = nullptr;
};

void ParcoursIndexDebut(TypeParcoursIndex& AParcours, TIndexXi* AIndex);
// From the first key not lower than the key record; whether an equal key exists.
bool ParcoursIndexDepuisCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex, const void* ACle,
                            int32_t N);
// From a rank (1-based) found by the caller.
void ParcoursIndexDepuisRang(TypeParcoursIndex& AParcours, TIndexXi* AIndex, int32_t ARang);
bool ParcoursIndexSuivant(TypeParcoursIndex& AParcours);
bool ParcoursIndexLireSuivant(TypeParcoursIndex& AParcours, void* ARecord);
