#pragma once
// The named rights of one category as the administration window shows them, read from and
// written into a group's TypeDroitsFonctionnelsTlx. The window creates one category object
// for the selected group and category (CreerCategorieDroitsFonctionnels), calls Init with the
// group's rights, ActualiserDroitDeLaCategorie with the rights being edited, then sends every
// change of a control through MettreAJourDroit and reads the values again.
//
//     auto c = CreerCategorieDroitsFonctionnels(LCA_Salles, u"Profs", defauts);
//     c->Init(droits);
//     c->MettreAJourDroit(u"RechercherSalle", true, droits);   // adds T 80
//     c->ActualiserDroitDeLaCategorie(droits);
//
// Nothing here raises: a code the category lacks gives neutral answers.

#include "foundation/collections/ListeDe.h"
#include "users/CategoriesAutorisations.h"
#include "users/DroitsFonctionnelsTlx.h"

#include <memory>
#include <variant>
#include <vector>

enum TypeDroitFonct : uint8_t { tdf_Boolean, tdf_IntegerPUD, tdf_BooleanGlobalCategorie, tdf_Bouton };

// A Boolean for check boxes and switches, an integer for week counts.
using TypeValeurDroit = std::variant<bool, int64_t>;
bool ValeurDroitEnBooleen(const TypeValeurDroit& AValeur);
int64_t ValeurDroitEnEntier(const TypeValeurDroit& AValeur);

struct TypeDescriptionCategorieDroits; // the catalogue's description of one category

class TCategorieDroitsFonctionnels {
public:
    class TDroitFonctionnel {
    public:
        String FNomDroit;
        String FLibelle;
        int32_t FNiveau = 1;
        TypeListeString FDescendance;
        String FNomPere;
        bool FVisibilite = true;
        bool FActivation = true;
        TypeValeurDroit FValeur = false;
        TypeDroitFonct FTypeDroit = tdf_Boolean;
        String FNomAssocie;
    };

    TCategorieDroitsFonctionnels(const String& ANomGroupeSelectionne, const TypeDroitsFonctionnelsTlx& AValDefautDroits,
                                 TypeCategoriesAutorisations ACategorieAutorisation,
                                 const TypeDescriptionCategorieDroits* ADescription);
    virtual ~TCategorieDroitsFonctionnels();
    TCategorieDroitsFonctionnels(const TCategorieDroitsFonctionnels&) = delete;
    TCategorieDroitsFonctionnels& operator=(const TCategorieDroitsFonctionnels&) = delete;

    virtual bool EstToujoursGrise(const String& ANomDroit, const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const;
    virtual void ActualiserValeurDroits(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel);
    virtual String GetLibelleCategorie() const;
    virtual void Init(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel);
    virtual bool MettreAJourDroit(const String& ANomDroit, const TypeValeurDroit& AValeur,
                                  TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const;
    virtual bool MettreAJourDroitGlobal(const TypeValeurDroit& AValeur, TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const;

    void ActualiserDroitDeLaCategorie(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel);
    bool AvecGestionGlobale(bool& AValGestionGlobale) const;
    bool GetValeurDroit(const String& ANomDroit, TypeValeurDroit& AValeur) const;
    String GetNomDroitFromIndex(int32_t AIndex) const;
    String GetLibelleDuDroit(const String& ANomDroit) const;
    bool GetVisibiliteDuDroit(const String& ANomDroit) const;
    bool GetActivationDuDroit(const String& ANomDroit) const;
    void SetActivationDuDroit(const String& ANomDroit, bool AValeur);
    int32_t GetPlaceHorizontaleDuDroit(const String& ANomDroit) const;
    TypeValeurDroit GetValeurDuDroit(const String& ANomDroit) const;
    void SetValeurDuDroit(const String& ANomDroit, const TypeValeurDroit& AValeur);
    TypeListeString GetDescendanceDuDroit(const String& ANomDroit) const;
    TypeDroitFonct GetTypeDuDroit(const String& ANomDroit) const;
    String GetNomDroitAssocie(const String& ANomDroit) const;

    const String& NomGroupeSelectionne() const { return FNomGroupeSelectionne; }
    void SetNomGroupeSelectionne(const String& ANom) { FNomGroupeSelectionne = ANom; }
    TypeCategoriesAutorisations CategorieAutorisation() const { return FCategorieAutorisation; }
    // The catalogue's class name of the category ("TSallesDroitsFonctionnels"...).
    const char* NomClasse() const;
    int32_t NombreDroitsTotal() const { return int32_t(FListeDroitsFonctionnels.size()); }
    int32_t NombreDroitsBoolean() const { return CompterDroitsVisibles(tdf_Boolean); }
    int32_t NombreDroitsInteger() const { return CompterDroitsVisibles(tdf_IntegerPUD); }
    int32_t NombreDroitsBouton() const { return CompterDroitsVisibles(tdf_Bouton); }

protected:
    void AjouterDroit(const String& ANomDroit, const String& ALibelle, const String& ANomAssocie,
                      TypeDroitFonct ATypeDroit, const String& ANomPere, bool AVisibilite, int32_t ANiveau);
    void AjouterDroitAvecDescendance(const String& ANomDroit, const String& ALibelle, const String& ANomAssocie,
                                     TypeDroitFonct ATypeDroit, const String& ANomPere, bool AVisibilite,
                                     int32_t ANiveau, const TypeListeString& ADescendance);
    TDroitFonctionnel* ChercherDroit(const String& ANomDroit) const;
    void ActualiserActivations();
    int32_t CompterDroitsVisibles(TypeDroitFonct AType) const;

    // Week counts: selector 0 limits the consultable weeks, 3 the modifiable ones; 1 and 2
    // are the consultable weeks before and after, 4 and 5 the modifiable ones.
    void MettreAJourNombreSemaines(int ASelecteur, const TypeValeurDroit& AValeur,
                                   TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const;
    void MettreAJourGestionParSemaineGlobale(bool AValeur, TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const;

    std::vector<std::unique_ptr<TDroitFonctionnel>> FListeDroitsFonctionnels; // declaration order
    String FNomGroupeSelectionne;
    TypeCategoriesAutorisations FCategorieAutorisation;
    TypeDroitsFonctionnelsTlx FValDefautDroits;
    const TypeDescriptionCategorieDroits* FDescription;

private:
    void AppliquerEcriture(const char* AOperations, const TypeValeurDroit& AValeur,
                           TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const;
};

// A category whose hidden right "GlobalCategorie" switches the whole category on or off.
class TCategorieDroitsFonctionnelsAvecGestionGlobale : public TCategorieDroitsFonctionnels {
public:
    using TCategorieDroitsFonctionnels::TCategorieDroitsFonctionnels;
    bool EstToujoursGrise(const String& ANomDroit, const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const override;
    void Init(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) override;
    bool MettreAJourDroitGlobal(const TypeValeurDroit& AValeur, TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const override;
};

// The category object of a category value (the class the catalogue gives it), or nil for
// the reserved values.
std::unique_ptr<TCategorieDroitsFonctionnels>
CreerCategorieDroitsFonctionnels(TypeCategoriesAutorisations ACategorie, const String& ANomGroupeSelectionne,
                                 const TypeDroitsFonctionnelsTlx& AValDefautDroits);
