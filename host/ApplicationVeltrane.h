#pragma once
// The root application class and the registry of the current application object. The
// program creates one application object and calls Executer, which runs the lifecycle:
// the service switches, initialise, launch, the message loop and, always, shutdown.
//
// Application objects are created through CreerApplication<T>(), which calls
// DefinirIdentiteServiceNT once the object is complete (not from the root constructor,
// where a C++ virtual call would not reach the derived class).

#include "foundation/objects/ObjetInterfacable.h"
#include "host/InvocateurMultiple.h"

#include <memory>

// The application is closing (fired at shutdown).
struct TNotifFermetureApplication {
    using Signature = void();
};

class TApplicationVeltrane : public TObjetInterfacable {
    TLX_CLASS(TApplicationVeltrane, TObjetInterfacable)
public:
    TApplicationVeltrane();
    ~TApplicationVeltrane() override;

    virtual void DefinirIdentiteServiceNT() {}
    // Shows ATexte as a plain message; the title is not used.
    virtual void AfficherMessage(const String& ATitre, const String& ATexte);
    virtual void CrochetReserve() {}
    virtual void GetTexteComplementaire(String& AText) { AText.clear(); }
    // Non-zero: a service switch was handled and the run ends.
    virtual int32_t TraiterCommutateursServiceNT() { return 0; }
    virtual void Executer();
    virtual void Initialiser();
    virtual void LancerApplication() {}
    virtual void TerminerApplication();
    virtual void BoucleMessages();
    virtual void InstallerServiceNT();
    virtual void InstallerServiceNTNomme(const String& ANomApplication);
    virtual void DesinstallerServiceNT();

    // The removal with the product name given for the messages.
    void DesinstallerServiceNTNomme(const String& ANomApplication);

    bool ServiceNTEstInstalle() const;
    uint32_t EtatServiceNT() const;
    String GetIdentifiantServiceNT() const;
    void SetIdentifiantServiceNT(const String& AValeur);
    String GetTitreServiceNT() const;
    void SetTitreServiceNT(const String& AValeur);
    String GetDescriptionServiceNT() const;
    void SetDescriptionServiceNT(const String& AValeur);
    String GetGroupeServiceNT() const;
    void SetGroupeServiceNT(const String& AValeur);
    String GetParametresLigneDeCommandeServiceNT() const;
    void SetParametresLigneDeCommandeServiceNT(const String& AValeur);
    bool EstLanceEnServiceNT() const;

    TInvocateurMultiple<TNotifFermetureApplication::Signature>& GetNotifFermetureApplication();
    // The application's own temporary folder, with its trailing "/": the temporary folder,
    // "Veltrane", then the executable's name, "-", the application's major version, "-" and
    // the application object's class name. Both folders are created 0700 when missing; one
    // that is a link or belongs to another user (the temporary folder is shared) is refused
    // with EOSError.
    String GetDossierTemporaire();
    TGestionnaireInvocateursMultiples& InvocateursMultiples() { return *FInvocateursMultiples; }

    const String& NomApplication() const { return FNomApplication; }
    int32_t NiveauInitialisation() const { return FNiveauInitialisation; }

    // Called once the object is complete (CreerApplication).
    void AfterConstruction() { DefinirIdentiteServiceNT(); }

    using TIdleEvent = TMethode<void(TObject* Sender, bool& Done)>;
    // A further idle handler that a derived class may install.
    TIdleEvent FOnIdleSupplementaire;

protected:
    // The product name shown in the service messages.
    virtual String NomProduit() const { return FNomApplication; }

    String FNomApplication;
    int32_t FNiveauInitialisation = 0;
    TIdleEvent FOnIdlePrecedent;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FInvocateursMultiples;

private:
    void Idle(TObject* Sender, bool& Done);
    void SurSignalArret(int ASignal);
};

template <class T, class... A>
std::unique_ptr<T> CreerApplication(A&&... AArgs) {
    std::unique_ptr<T> r(new T(std::forward<A>(AArgs)...));
    r->AfterConstruction();
    return r;
}

// The current application object; raises Exception "Veltrane : Application non initialisée"
// when none is registered.
TApplicationVeltrane* GetApplicationVeltrane();
// Registers the object unless one is registered already: the first registration wins.
void DeclarerApplicationCourante(TApplicationVeltrane* AApplication);
// Forgets the registered object (the program's end, and tests).
void OublierApplicationCourante();

// The process's exit status: 0, unless the run failed (a start-up failure, a service verb
// that failed, a malformed command line).
int32_t CodeSortie();
void DefinirCodeSortie(int32_t ACode);
