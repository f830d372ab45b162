#pragma once
// The field class of a value type T whose value-type methods are M, stored in the typed
// array class A. A named class derives from it and adds nothing; TLX_CHAMP declares it:
//
//     TLX_CHAMP(TChampCardinal, uint32_t, TMethodesCardinal, TArrayOfCardinal)
//     TLX_CLASS_IMPL(TChampCardinal)                                        // in the .cpp
//
// Values are addressed by external index: an index that is not live reads as the empty value
// (Vider of M), ignores writes and fails searches (IndiceArticleNul). The column is a fresh
// typed array (not sorted, duplicates allowed, growth step 100).

#include "exchange/importdb/CustomChamp.h"
#include "exchange/importdb/GestionnaireIndicesExternes.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/ArrayClasse.h"
#include "foundation/serialisation/MethodesTypesSimples.h"
#include "foundation/serialisation/ParamClasse.h"
#include "platform/Locale.h"

#include <type_traits>
#include <utility>

template <class T, class M, class A>
class _CHAMP_CLASS_ : public TCustomChamp {
    TLX_CLASS(_CHAMP_CLASS_, TCustomChamp)
public:
    using TValeur = T;
    using TTableau = A;
    using TParametreValeur = _PARAM_Classe<T, M>;
    // Texts compared ignoring case in the user's locale (M's comparison).
    static constexpr bool kTexteSansCasse = std::is_same_v<M, TMethodesString>;

    _CHAMP_CLASS_(const String& ANom, TCustomTable* ATable,
                  TGestionnaireIndicesExternes* AGestionnaireIndices, bool ALibererValeurs)
        : TCustomChamp(ANom, ATable, AGestionnaireIndices, ALibererValeurs) {
        InstallerValeurs(CreerTableau(0), ALibererValeurs);
        FTableau = static_cast<A*>(FValeurs.get());
    }

    int32_t NombreValeurs() override { return FTableau->GetNombreElements(); }
    bool EstValeurNulle(int32_t AIndice) override {
        const T* valeur = Pointeur(AIndice);
        return M::EstValeurNulle(valeur ? *valeur : Vide());
    }
    void ViderValeur(int32_t AIndiceInterne) override {
        // An empty string stays: a recycled transient article mostly holds fields never set.
        if constexpr (std::is_same_v<T, String>) {
            const T* valeur = FTableau->PointeurElement(AIndiceInterne);
            if (valeur && valeur->empty()) return;
        }
        FTableau->SetElement(AIndiceInterne, Vide());
    }
    void InsererValeur(int32_t AIndiceInterne) override {
        if constexpr (std::is_same_v<T, String>)
            FTableau->InsererVideA(AIndiceInterne); // the empty text, without a copy
        else
            FTableau->InsererCopieA(Vide(), AIndiceInterne);
    }
    TypeResultatComparaison ComparerValeur(TCustomChamp* AChamp, int32_t AIndiceChamp, int32_t AIndice,
                                           int32_t AMode, TObject* AParam) override {
        const T* a = DeMemeClasse(AChamp).Pointeur(AIndiceChamp);
        const T* b = Pointeur(AIndice);
        return ComparerValeurs(a ? *a : Vide(), b ? *b : Vide(), AMode, AParam);
    }
    const void* ValeurCle(TCustomChamp* AChamp, int32_t AIndiceChamp) override {
        const T* valeur = DeMemeClasse(AChamp).Pointeur(AIndiceChamp);
        return valeur ? valeur : &Vide();
    }
    TypeResultatComparaison ComparerAvecCle(const void* ACle, int32_t AIndice, int32_t AMode,
                                            TObject* AParam) override {
        const T& cle = *static_cast<const T*>(ACle);
        const T* valeur = Pointeur(AIndice);
        const T& autre = valeur ? *valeur : Vide();
        // Equal texts first: a search by key mostly compares its key with itself.
        if constexpr (kTexteSansCasse)
            if (cle == autre) return AppliquerModeComparaison(0, AMode);
        return ComparerValeurs(cle, autre, AMode, AParam);
    }
    TResultatDichotomie ChercherCle(const void* ACle, std::span<const uint32_t> ATries, int32_t ALui,
                                    bool ADecroissant, int32_t AMode) override {
        const T& cle = *static_cast<const T*>(ACle);
        // Identifiers and codes: compared inline where the locale orders them as plain units.
        if constexpr (kTexteSansCasse) {
            const platform::TCleAlphanumerique alphanumerique(cle);
            if (alphanumerique.Valide() && platform::AlphanumeriquesSimplesSansCasse())
                return DichotomieIndex(ATries, ALui, [&](int32_t AElement) {
                    const T* valeur = Pointeur(AElement);
                    int32_t r = alphanumerique.Comparer(valeur ? *valeur : Vide());
                    r = r != -2 ? AppliquerModeComparaison(r, AMode)
                                : M::Comparer(cle, valeur ? *valeur : Vide(), AMode, nullptr);
                    return ADecroissant ? -r : r;
                });
        }
        return DichotomieIndex(ATries, ALui, [&](int32_t AElement) {
            const T* valeur = Pointeur(AElement);
            const int32_t r = M::Comparer(cle, valeur ? *valeur : Vide(), AMode, nullptr);
            return ADecroissant ? -r : r;
        });
    }
    void CopierValeur(TCustomChamp* AChamp, int32_t AIndiceSource, int32_t AIndice) override {
        const T* source = DeMemeClasse(AChamp).Pointeur(AIndiceSource);
        // An empty text over an empty text changes nothing: most texts of a new article.
        if constexpr (std::is_same_v<T, String>) {
            const T* cible = Pointeur(AIndice);
            if (cible && cible->empty() && (!source || source->empty())) {
                Notifier();
                return;
            }
        }
        SetValeur(AIndice, source ? *source : Vide());
        Notifier();
    }
    void GetValeurParametre(int32_t AIndice, TCustomParametre* AParametre) override {
        Parametre(AParametre).SetValeur(GetValeur(AIndice));
    }
    void SetValeurParametre(int32_t AIndice, TCustomParametre* AParametre) override {
        SetValeur(AIndice, Parametre(AParametre).GetValeur());
    }
    TCustomArray* CreerTableau(int32_t ATaille) override { return new A(ATaille, 100); }
    void Reserver(int32_t ANombre) override { FTableau->Reserver(ANombre); }
    String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override {
        return FValeurs->Tracer(AComplet, ATraceur);
    }
    static ComPtr<IMetaInfo> DeclarerMetaInfoValeurs(TClasseChamp) { return M::DeclarerMetaInfo(); }

    std::unique_ptr<TValeurSauvee> SauverValeur(int32_t AIndice) override {
        return std::make_unique<TValeurTypee>(GetValeur(AIndice));
    }
    void RestaurerValeur(int32_t AIndice, TValeurSauvee& AValeur) override {
        SetValeur(AIndice, static_cast<TValeurTypee&>(AValeur).Valeur);
        Notifier();
    }

    // The value at an external index; the empty value when it is not live.
    virtual T GetValeur(int32_t AIndice) {
        const T* valeur = Pointeur(AIndice);
        return valeur ? *valeur : Vide();
    }
    // GetValeur without a copy: the value in the column, valid until the column changes.
    const T& ValeurEnPlace(int32_t AIndice) const {
        const T* valeur = Pointeur(AIndice);
        return valeur ? *valeur : Vide();
    }
    // Nothing when the index is not live; the old value is released when the field releases
    // its values.
    virtual void SetValeur(int32_t AIndice, T AValeur) {
        int32_t position;
        if (FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position))
            FTableau->SetElement(position, std::move(AValeur));
    }

    // SetValeur of a copy of AValeur made in the column's element itself (no value passed along),
    // for a field class that keeps SetValeur as it is here.
    void SetValeurCopiee(int32_t AIndice, const T& AValeur) {
        int32_t position;
        if (FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position))
            FTableau->CopierDansElement(position, AValeur);
    }

    TypeResultatComparaison ComparerAvec(const T& AValeur, int32_t AIndice, int32_t AMode, TObject* AParam) {
        const T* valeur = Pointeur(AIndice);
        return M::Comparer(AValeur, valeur ? *valeur : Vide(), AMode, AParam);
    }
    // Searches the column from ADebut (an external index, itself included; IndiceArticleNul:
    // from the first or the last position) in the given direction; AIndiceTrouve is the
    // external index found, IndiceArticleNul when none.
    bool ChercherValeur(const T& AValeur, int32_t& AIndiceTrouve, int32_t ADebut, bool AVersLaFin) {
        AIndiceTrouve = IndiceArticleNul;
        int32_t depart;
        if (ADebut == IndiceArticleNul)
            depart = AVersLaFin ? 0 : FTableau->GetNombreElements() - 1;
        else if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(ADebut, depart))
            return false;
        int32_t position;
        if (!FTableau->Chercher(AValeur, FTableau->ModeComparaison(), FTableau->ParamComparaison(), position,
                                depart, AVersLaFin))
            return false;
        return FGestionnaireIndices->IndiceInterneEnIndiceExterne(position, AIndiceTrouve);
    }

    A* Tableau() const { return FTableau; }

    static const T& Vide() {
        static const T vide = [] {
            T v{};
            M::Vider(v, false);
            return v;
        }();
        return vide;
    }

protected:
    // The value in place (no copy), null when the index is not live.
    const T* Pointeur(int32_t AIndice) const {
        int32_t position;
        if (!FGestionnaireIndices->IndiceExterneEnIndiceInterne(AIndice, position)) return nullptr;
        return FTableau->PointeurElement(position);
    }
    static _CHAMP_CLASS_& DeMemeClasse(TCustomChamp* AChamp) {
        if (!AChamp || !AChamp->InheritsFrom(&ClassInfo)) throw EInvalidCast(rtl_messages::SInvalidCast);
        return *static_cast<_CHAMP_CLASS_*>(AChamp);
    }

    A* FTableau;

private:
    // Two values of the column: identifiers and codes inline where the locale orders them as
    // plain units, else by the field's own comparison.
    static TypeResultatComparaison ComparerValeurs(const T& AGauche, const T& ADroite, int32_t AMode, TObject* AParam) {
        if constexpr (kTexteSansCasse) {
            if (platform::AlphanumeriquesSimplesSansCasse()) {
                const int r = platform::ComparerAlphanumeriquesSansCasse(AGauche, ADroite);
                if (r != -2) return AppliquerModeComparaison(r, AMode);
            }
        }
        return M::Comparer(AGauche, ADroite, AMode, AParam);
    }
    struct TValeurTypee : TValeurSauvee {
        explicit TValeurTypee(T AValeur) : Valeur(std::move(AValeur)) {}
        T Valeur;
    };
    static TParametreValeur& Parametre(TCustomParametre* AParametre) {
        auto* parametre = dynamic_cast<TParametreValeur*>(AParametre);
        if (!parametre) throw EInvalidCast(rtl_messages::SInvalidCast);
        return *parametre;
    }
};

template <class T, class M, class A>
constinit const typename _CHAMP_CLASS_<T, M, A>::TDescripteur _CHAMP_CLASS_<T, M, A>::ClassInfo =
    _CHAMP_CLASS_<T, M, A>::TDescripteur::template Of<_CHAMP_CLASS_<T, M, A>>(u"_CHAMP_CLASS_",
                                                                              &TCustomChamp::ClassInfo);

// A named field class: _CHAMP_CLASS_<Type, Methodes, Tableau> under a name of its own.
#define TLX_CHAMP(Name, Type, Methodes, Tableau)                                                             \
    class Name : public _CHAMP_CLASS_<Type, Methodes, Tableau> {                                             \
        TLX_CLASS(Name, _CHAMP_CLASS_)                                                                       \
    public:                                                                                                  \
        using _CHAMP_CLASS_::_CHAMP_CLASS_;                                                                  \
    };
