#pragma once
// Class references for the windows: forms, boxes and content frames are created from a class
// reference as the rest of the system creates its objects (foundation/rtl/Object.h), through a
// virtual constructor that takes the owner. The windows' classes are Qt widgets, outside
// TObject's tree: their root is TComposantFenetre, whose descriptor carries that constructor.
//
//     class TMaFiche : public TVqSkinFormArrondie {
//         TLX_CLASS(TMaFiche, TVqSkinFormArrondie)
//     public:
//         explicit TMaFiche(QWidget* AProprietaire);
//     };
//     TLX_CLASS_IMPL(TMaFiche)                       // in the .cpp
//     TLX_RECENSER_FENETRE(TMaFiche)                 // when it is created by name
//
// The registry holds the classes created by name, compared without regard to case.

#include "foundation/rtl/Object.h"

#include <type_traits>

class QString;
class QWidget;

// The descriptor of a window class: the project's class descriptor and the constructor
// Create(AOwner) of the class (null for an abstract class or one without that constructor).
struct TDescripteurFenetre : TClassInfo {
    QWidget* (*Constructeur)(QWidget* AProprietaire);

    QWidget* Construire(QWidget* AProprietaire) const { return Constructeur ? Constructeur(AProprietaire) : nullptr; }

    template <class T>
    static constexpr TDescripteurFenetre Of(const char16_t* AName, const TClassInfo* AParent) {
        TDescripteurFenetre d{{AName, AParent, nullptr}, nullptr};
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, QWidget*>)
            d.Constructeur = [](QWidget* AProprietaire) -> QWidget* { return new T(AProprietaire); };
        return d;
    }
};

// A window class reference.
using TClasseFenetre = const TDescripteurFenetre*;

// The root of the window classes: what a widget adds to be created from a class reference.
class TComposantFenetre {
public:
    using TDescripteur = TDescripteurFenetre;
    static const TDescripteur ClassInfo;

    TComposantFenetre() = default;
    TComposantFenetre(const TComposantFenetre&) = delete;
    TComposantFenetre& operator=(const TComposantFenetre&) = delete;
    virtual ~TComposantFenetre() = default;

    virtual TClass ClassType() const { return &ClassInfo; }
    // The window class of the object.
    TClasseFenetre ClasseFenetre() const { return static_cast<TClasseFenetre>(ClassType()); }
    bool InheritsFrom(TClass AClasse) const { return ClassType()->InheritsFrom(AClasse); }
};

// The window class of a widget, null when it is not one of the window classes.
TClasseFenetre ClasseFenetreDe(const QWidget* AWidget);

// The registry of the window classes created by name.
void RecenserClasseFenetre(TClasseFenetre AClasse);
// The class registered under that name (any case), null when none.
TClasseFenetre ChercherClasseFenetre(const QString& ANom);

#define TLX_RECENSER_FENETRE(Name)                                                                            \
    namespace {                                                                                               \
    [[maybe_unused]] const bool g_recensement##Name = (RecenserClasseFenetre(&Name::ClassInfo), true);       \
    }
