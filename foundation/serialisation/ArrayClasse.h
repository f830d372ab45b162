#pragma once
// The array class of an element type T whose value-type methods are M (Methodes.h). A named
// class derives from it and adds nothing; TLX_ARRAY declares it in one line:
//
//     TLX_ARRAY(TArrayOfString, String, TMethodesString)
//     TLX_CLASS_IMPL(TArrayOfString)                                      // in the .cpp
//
//     std::unique_ptr<TArrayOfString> noms(new TArrayOfString(0, 16));
//     noms->SetToujoursTrie(true);
//     noms->Ajouter(u"b"); noms->Ajouter(u"a");          // a, b
//     int32_t p;
//     if (noms->Chercher(u"B", noms->ModeComparaison(), nullptr, p, 0, true)) ...  // p = 1
//
// Positions count from 0. Positional operations out of range do nothing or answer the empty
// value; an always-sorted array refuses positional insertion and assignment.

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/CustomArray.h"
#include "foundation/serialisation/ParamClasse.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

template <class T, class M>
class _ARRAY_Iterateur;

template <class T, class M>
class _ARRAY_Classe : public TCustomArray {
    TLX_CLASS(_ARRAY_Classe, TCustomArray)
public:
    using TElement = T;
    using TMethodesElement = M;
    // The parameters whose values the parameter-based operations take.
    using TParametreElement = _PARAM_Classe<T, M>;

    // Create(ATaille, AIncrementTaille).
    _ARRAY_Classe(int32_t ATaille, int32_t AIncrementTaille) : TCustomArray(AIncrementTaille) {
        SetTaille(ATaille);
    }
    ~_ARRAY_Classe() override { Vider(); }

    int32_t GetNombreElements() const override { return int32_t(FElements.size()); }
    void SetNombreElements(int32_t ANombre) override {
        ANombre = std::max(ANombre, 0);
        FElements.resize(size_t(ANombre));
        FTaille = std::max(FTaille, ANombre);
    }
    int32_t GetTaille() const override { return FTaille; }
    // A request for the count itself (Compacter) keeps the capacity but gives back the
    // memory held beyond the elements.
    void SetTaille(int32_t ATaille) override {
        if (ATaille > GetNombreElements())
            FTaille = ATaille;
        else if (ATaille == GetNombreElements())
            FElements.shrink_to_fit();
    }
    // Room for ANombre elements in one allocation, so that inserting up to that count grows
    // nothing; the capacity becomes at least ANombre.
    void Reserver(int32_t ANombre) {
        if (ANombre <= GetNombreElements()) return;
        FElements.reserve(size_t(ANombre));
        FTaille = std::max(FTaille, ANombre);
    }
    void LibererElement(int32_t AIndice) override {
        if (Existe(AIndice)) M::Vider(Element(AIndice), LibererElements);
    }
    TypeResultatComparaison ComparerElements(int32_t AIndice1, int32_t AIndice2, int32_t AMode,
                                             TObject* AParam) override {
        return M::Comparer(Element(AIndice1), Element(AIndice2), AMode, AParam);
    }
    String TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) override {
        return M::Tracer(Element(AIndice), AComplet, ATraceur);
    }
    void SerialiserElement(int32_t AIndice, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat) override {
        M::Serialiser(Element(AIndice), AFormateur, AFormat);
    }
    void DeserialiserElement(int32_t AIndice, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override {
        T valeur = M::Deserialiser(AFormateur, AFormat);
        M::Vider(Element(AIndice), LibererElements);
        Element(AIndice) = std::move(valeur);
    }

    void Supprimer(int32_t AIndice) override {
        if (!Existe(AIndice)) return;
        LibererElement(AIndice);
        FElements.erase(FElements.begin() + AIndice);
    }
    bool EstValeurNulle(int32_t AIndice) override {
        return !Existe(AIndice) || M::EstValeurNulle(Element(AIndice));
    }

    void Assign(TCustomArray* ASource) override {
        if (!ASource) return;
        if (ASource == this) {
            FTaille = GetNombreElements();
            return;
        }
        const _ARRAY_Classe& source = DeMemeClasse(ASource);
        TCustomArray::Assign(ASource);
        FElements = source.FElements;
        FTaille = GetNombreElements();
    }
    void AjouterTableau(TCustomArray* ATableau) override {
        for (const T& valeur : Valeurs(ATableau)) Ajouter(valeur);
    }
    void SupprimerTableau(TCustomArray* ATableau) override {
        for (const T& valeur : Valeurs(ATableau)) SupprimerToutes(valeur);
    }
    void Echanger(int32_t AIndice1, int32_t AIndice2) override {
        for (int32_t indice : {AIndice1, AIndice2})
            if (!Existe(indice)) throw EListError(Format(rtl_messages::SListIndexError, indice));
        if (AIndice1 != AIndice2) std::swap(Element(AIndice1), Element(AIndice2));
    }
    void Deplacer(int32_t ADe, int32_t AVers) override {
        // Taking the element out when it cannot be put back would lose it.
        if (FToujoursTrie || !Existe(ADe) || AVers < 0 || AVers >= GetNombreElements()) return;
        T valeur = std::move(Element(ADe));
        FElements.erase(FElements.begin() + ADe);
        FElements.insert(FElements.begin() + AVers, TCase{std::move(valeur)});
        FTrie = false;
    }

    void GetElementDansParametre(int32_t AIndice, TCustomParametre* AParametre) override {
        Parametre(AParametre).SetValeur(GetElement(AIndice));
    }
    void SetElementDepuisParametre(int32_t AIndice, TCustomParametre* AParametre) override {
        SetElement(AIndice, Parametre(AParametre).GetValeur());
    }
    void InsererParametre(TCustomParametre* AParametre, int32_t AIndice) override {
        InsererA(Parametre(AParametre).GetValeur(), AIndice);
    }
    int32_t AjouterParametre(TCustomParametre* AParametre) override {
        return Ajouter(Parametre(AParametre).GetValeur());
    }
    int32_t SupprimerParametre(TCustomParametre* AParametre, int32_t ANombre) override {
        return SupprimerValeur(Parametre(AParametre).GetValeur(), ANombre);
    }
    bool ChercherParametre(TCustomParametre* AParametre, int32_t AMode, TObject* AParam, int32_t& AIndice,
                           int32_t ADepart, bool APremier) override {
        return Chercher(Parametre(AParametre).GetValeur(), AMode, AParam, AIndice, ADepart, APremier);
    }

    static ComPtr<IMetaInfo> GetMetaInfoTypeElements(TClasseArray) { return M::DeclarerMetaInfo(); }

    // The element, or the empty value out of range.
    T GetElement(int32_t AIndice) const {
        if (Existe(AIndice)) return Element(AIndice);
        T vide{};
        M::Vider(vide, false);
        return vide;
    }
    // The element in place, without a copy; null out of range. Valid until the array changes.
    const T* PointeurElement(int32_t AIndice) const {
        return Existe(AIndice) ? &Element(AIndice) : nullptr;
    }
    // Nothing when always sorted or out of range. The array is no longer sorted.
    void SetElement(int32_t AIndice, T AValeur) {
        if (FToujoursTrie || !Existe(AIndice)) return;
        if (LibererElements) M::Vider(Element(AIndice), true);
        Element(AIndice) = std::move(AValeur);
        FTrie = false;
    }
    // SetElement of a copy of AValeur made straight into the element, no temporary moved in: a
    // buffer the element has that holds it is reused, else one of its size is made.
    void CopierDansElement(int32_t AIndice, const T& AValeur) {
        if (FToujoursTrie || !Existe(AIndice)) return;
        T& element = Element(AIndice);
        if (LibererElements) M::Vider(element, true);
        if constexpr (std::is_same_v<T, String>) {
            if (element.capacity() < AValeur.size())
                element = T(AValeur);
            else
                element.assign(AValeur);
        } else {
            element = AValeur;
        }
        FTrie = false;
    }
    // Nothing when always sorted or AIndice is not in 0..count. The array is no longer sorted.
    void InsererA(T AValeur, int32_t AIndice) {
        if (FToujoursTrie || AIndice < 0 || AIndice > GetNombreElements()) return;
        Inserer(AIndice, std::move(AValeur));
        FTrie = false;
    }
    // InsererA of a copy of AValeur, made in place: no temporary to move, an append mostly.
    void InsererCopieA(const T& AValeur, int32_t AIndice) {
        // The count read directly, not through the virtual GetNombreElements: a new article's
        // insertion into each of its table's columns.
        const int32_t nombre = int32_t(FElements.size());
        if (FToujoursTrie || AIndice < 0 || AIndice > nombre) return;
        if (nombre >= FTaille) FTaille = nombre + std::max(IncrementTaille, 1);
        if constexpr (std::is_same_v<TCase, T>) {
            if (AIndice == nombre)
                FElements.emplace_back(AValeur);
            else
                FElements.emplace(FElements.begin() + AIndice, AValeur);
        } else {
            FElements.insert(FElements.begin() + AIndice, TCase{AValeur});
        }
        FTrie = false;
    }
    // InsererCopieA of a value-initialised element (the empty text of a text array), built in
    // place instead of copied.
    void InsererVideA(int32_t AIndice) {
        const int32_t nombre = int32_t(FElements.size());
        if (FToujoursTrie || AIndice < 0 || AIndice > nombre) return;
        if (nombre >= FTaille) FTaille = nombre + std::max(IncrementTaille, 1);
        if (AIndice == nombre)
            FElements.emplace_back();
        else
            FElements.emplace(FElements.begin() + AIndice);
        FTrie = false;
    }
    // Appends; an always-sorted array inserts before the equal elements, or, when it allows
    // none, answers the equal element's position without adding.
    int32_t Ajouter(T AValeur) {
        if (!FToujoursTrie) {
            Inserer(GetNombreElements(), std::move(AValeur));
            FTrie = false;
            return GetNombreElements() - 1;
        }
        int32_t position = 0;
        if (!Chercher(AValeur, FModeComparaison, FParamComparaison, position, 0, true) || FDoublonsAutorises)
            Inserer(position, std::move(AValeur));
        return position;
    }
    // Removes up to ANombre elements equal to AValeur (all of them for -1), the first found
    // each time; answers how many.
    int32_t SupprimerValeur(const T& AValeur, int32_t ANombre) {
        int32_t supprimes = 0;
        int32_t position = 0;
        while ((ANombre == -1 || supprimes < ANombre) &&
               Chercher(AValeur, FModeComparaison, FParamComparaison, position, 0, true)) {
            Supprimer(position);
            ++supprimes;
        }
        return supprimes;
    }
    bool SupprimerToutes(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }

    // Searches from ADepart, upwards for APremier, downwards otherwise; False when ADepart is
    // not a position. Sorted for AMode and AParam: a binary search, AIndice being with APremier
    // the first element not smaller than AValeur (where it would be inserted), without it the
    // last one not greater. Otherwise: the first equal element met, AIndice being count
    // (upwards) or -1 (downwards) when there is none.
    bool Chercher(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndice, int32_t ADepart,
                  bool APremier) const {
        AIndice = ADepart;
        const int32_t nombre = GetNombreElements();
        if (ADepart < 0 || ADepart >= nombre) return false;
        if (TrieComme(AMode, AParam))
            return APremier ? ChercherPremier(AValeur, AMode, AParam, AIndice, ADepart)
                            : ChercherDernier(AValeur, AMode, AParam, AIndice, ADepart);
        const int32_t pas = APremier ? 1 : -1;
        for (int32_t i = ADepart; i >= 0 && i < nombre; i += pas) {
            AIndice = i;
            switch (M::Comparer(AValeur, Element(i), AMode, AParam)) {
            case -1:
            case 1:
                continue;
            case 0:
                return true;
            default:
                return false;
            }
        }
        AIndice = APremier ? nombre : -1;
        return false;
    }

    _ARRAY_Iterateur<T, M> GetEnumerator() const { return _ARRAY_Iterateur<T, M>(this); }

private:
    bool Existe(int32_t AIndice) const { return AIndice >= 0 && AIndice < GetNombreElements(); }
    T& Element(int32_t AIndice) { return Valeur(FElements[size_t(AIndice)]); }
    const T& Element(int32_t AIndice) const { return Valeur(FElements[size_t(AIndice)]); }

    // The storage grows by IncrementTaille when full (by one place at least).
    void Inserer(int32_t APosition, T AValeur) {
        const int32_t nombre = GetNombreElements();
        if (nombre >= FTaille) FTaille = nombre + std::max(IncrementTaille, 1);
        FElements.insert(FElements.begin() + APosition, TCase{std::move(AValeur)});
    }

    bool ChercherPremier(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndice,
                         int32_t ADepart) const {
        int32_t bas = ADepart - 1, haut = GetNombreElements();
        bool trouve = false;
        while (haut - bas > 1) {
            const int32_t milieu = bas + (haut - bas) / 2;
            const TypeResultatComparaison r = M::Comparer(AValeur, Element(milieu), AMode, AParam);
            if (r == -1 || r == 0) {
                trouve = trouve || r == 0;
                haut = milieu;
            } else if (r == 1) {
                bas = milieu;
            } else {
                break;
            }
        }
        AIndice = haut;
        return trouve;
    }
    bool ChercherDernier(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndice,
                         int32_t ADepart) const {
        int32_t bas = -1, haut = ADepart + 1;
        bool trouve = false;
        while (haut - bas > 1) {
            const int32_t milieu = bas + (haut - bas) / 2;
            const TypeResultatComparaison r = M::Comparer(AValeur, Element(milieu), AMode, AParam);
            if (r == -1) {
                haut = milieu;
            } else if (r == 0 || r == 1) {
                trouve = trouve || r == 0;
                bas = milieu;
            } else {
                return trouve; // AIndice stays at ADepart
            }
        }
        AIndice = bas;
        return trouve;
    }

    const _ARRAY_Classe& DeMemeClasse(TCustomArray* ATableau) const {
        auto* tableau = dynamic_cast<_ARRAY_Classe*>(ATableau);
        if (!tableau) throw EInvalidCast(rtl_messages::SInvalidCast);
        return *tableau;
    }
    // The elements of ATableau, copied: the array may be this one, which changes meanwhile.
    std::vector<T> Valeurs(TCustomArray* ATableau) const {
        const _ARRAY_Classe& tableau = DeMemeClasse(ATableau);
        std::vector<T> valeurs;
        valeurs.reserve(tableau.FElements.size());
        for (const TCase& c : tableau.FElements) valeurs.push_back(Valeur(c));
        return valeurs;
    }
    static TParametreElement& Parametre(TCustomParametre* AParametre) {
        auto* parametre = dynamic_cast<TParametreElement*>(AParametre);
        if (!parametre) throw EInvalidCast(rtl_messages::SInvalidCast);
        return *parametre;
    }

    // Booleans are held one per byte in a one-member record, so that every element is an
    // object of its own that can be referred to (std::vector<bool> packs bits).
    struct TCaseBooleen {
        bool Valeur;
    };
    using TCase = std::conditional_t<std::is_same_v<T, bool>, TCaseBooleen, T>;
    static T& Valeur(TCase& ACase) {
        if constexpr (std::is_same_v<T, bool>)
            return ACase.Valeur;
        else
            return ACase;
    }
    static const T& Valeur(const TCase& ACase) {
        if constexpr (std::is_same_v<T, bool>)
            return ACase.Valeur;
        else
            return ACase;
    }

    std::vector<TCase> FElements; // exactly the count
    int32_t FTaille = 0;
};

template <class T, class M>
constinit const typename _ARRAY_Classe<T, M>::TDescripteur _ARRAY_Classe<T, M>::ClassInfo =
    _ARRAY_Classe<T, M>::TDescripteur::template Of<_ARRAY_Classe<T, M>>(u"_ARRAY_Classe",
                                                                        &TCustomArray::ClassInfo);

// Walks an array from its first element: MoveNext, then GetCurrent while it answers True.
template <class T, class M>
class _ARRAY_Iterateur {
public:
    explicit _ARRAY_Iterateur(const _ARRAY_Classe<T, M>* ATableau) : FTableau(ATableau) {}

    bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
    T GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

private:
    const _ARRAY_Classe<T, M>* FTableau;
    int32_t FIndiceCourant = -1;
};

// A named array class: _ARRAY_Classe<Type, Methodes> under a name of its own.
#define TLX_ARRAY(Name, Type, Methodes)                                                                      \
    class Name : public _ARRAY_Classe<Type, Methodes> {                                                      \
        TLX_CLASS(Name, _ARRAY_Classe)                                                                       \
    public:                                                                                                  \
        using _ARRAY_Classe::_ARRAY_Classe;                                                                  \
    };
