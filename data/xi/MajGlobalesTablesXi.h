#pragma once
// Globals of the application that follow the open bases: a plain global that designates the
// base of one number, an array of bases indexed by base number, or an array, indexed by base
// number, of the table of one class. The list of open bases calls MettreAJour when a base is
// opened (with the base) and when it is closed (with nil).
//
//     class TMajGlobales : public TMajGlobalesTablesXi {
//         void DeclarerGlobales() override {
//             DeclarerGlobale(0, BaseCourante);             // TBaseXiBrv* BaseCourante
//             DeclarerTableauParBase(Bases);                // TBaseXiBrv* Bases[8]
//             DeclarerTableauTableParBase(XiEleves);        // TXiEleve* XiEleves[8]
//         }
//     };
//     ComPtr<IMajGlobalesTablesXi> m = TMajGlobalesTablesXi::Creer<TMajGlobales>();

#include "foundation/objects/ObjetInterfacable.h"

#include <cstddef>
#include <vector>

class TBaseXi;

struct IMajGlobalesTablesXi : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E41F6B2D-8C37-4A95-B1D0-92F5C3A7E68B}");
    virtual void MettreAJour(int32_t ANumeroBase, TBaseXi* ABase) = 0;
};

// What Infos designates besides a base number (a plain global of that base).
namespace infos_globale_xi {
inline constexpr int32_t TableauTableParBase = -1;
inline constexpr int32_t TableauParBase = -2;
} // namespace infos_globale_xi

struct TypeGlobaleXi {
    int32_t Infos;
    TClass ClasseXi;
    void* Pointeur;
    // The elements of an array: a number outside them designates none.
    size_t Nombre;
    // Stores the object (a base or a table, nil on close) as the global's own type, at an index.
    void (*Affecter)(void* APointeur, size_t AIndex, TObject* AObjet);
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
    TLX_CLASS(TMajGlobalesTablesXi, TObjetInterfacable)
    TLX_INTERFACES(IMajGlobalesTablesXi)
public:
    // Constructs and declares the globals (a C++ constructor cannot reach DeclarerGlobales).
    template <class T, class... A>
    static ComPtr<IMajGlobalesTablesXi> Creer(A&&... AArgs) {
        T* objet = new T(std::forward<A>(AArgs)...);
        ComPtr<IMajGlobalesTablesXi> m(objet);
        objet->DeclarerGlobales();
        return m;
    }

    TMajGlobalesTablesXi() : TObjetInterfacable(true) {}

    void MettreAJour(int32_t ANumeroBase, TBaseXi* ABase) override;
    const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

protected:
    virtual void DeclarerGlobales() = 0;

    // A global that designates the base of that number.
    template <class B>
    void DeclarerGlobale(int32_t ANumeroBase, B*& AGlobale) {
        FGlobales.push_back({ANumeroBase, nullptr, &AGlobale, 1, &Affecter<B>});
    }
    template <class B, size_t N>
    void DeclarerTableauParBase(B* (&ATableau)[N]) {
        FGlobales.push_back({infos_globale_xi::TableauParBase, nullptr, ATableau, N, &Affecter<B>});
    }
    template <class T, size_t N>
    void DeclarerTableauTableParBase(T* (&ATableau)[N]) {
        FGlobales.push_back({infos_globale_xi::TableauTableParBase, ClassOf<T>(), ATableau, N, &Affecter<T>});
    }

private:
    template <class T>
    static void Affecter(void* APointeur, size_t AIndex, TObject* AObjet) {
        static_cast<T**>(APointeur)[AIndex] = dynamic_cast<T*>(AObjet);
    }

    std::vector<TypeGlobaleXi> FGlobales;
};
