#pragma once
// The verifier of a base of tables: one table verifier per table, filed under the class name of
// the table, run over the base's tables in the base's order. A run (Verifier) checks the
// references of every table, then, unless it stops at the first problem and the references gave
// one, the rules of every table:
//
//   DETECTION PROBLEMES !!                              both parts found problems
//     DETECTION DE PROBLEMES DE REFERENCEMENTS          one child per table
//     DETECTION PROBLEMES VERIFICATIONS METIERS (<verifier>)
//
// A run that finds problems switches automatic checks off (SignalerErreurs). An idle-time run
// (neither correcting nor asked for) gives way between tables, and every 150 articles, as soon
// as input waits; it is resumed at a later idle time.

#include "data/verification/Verifiable.h"
#include "data/verification/VerificateurTable.h"
#include "foundation/rtl/Listes.h"

#include <map>
#include <memory>

class TVerificateurBase : public TCustomVerifiable {
    TLX_CLASS(TVerificateurBase, TCustomVerifiable)
public:
    // A C++ constructor cannot reach the overrides: a verifier is made with Creer<T>(...), which
    // constructs it and then runs AjouterVerificateursTables and CompleterVerificateurs.
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArgs) {
        std::unique_ptr<T> verificateur(new T(std::forward<A>(AArgs)...));
        verificateur->CreerVerificateurs();
        return verificateur;
    }

    TVerificateurBase(TBaseXi* ABaseXi, bool AVerificationFinLecture,
                      TypeOptionsVerification AOptionsParDefaut);
    ~TVerificateurBase() override;

    // The two creation steps, once.
    void CreerVerificateurs();
    // The product adds one table verifier per table.
    virtual void AjouterVerificateursTables() {}
    virtual void CompleterVerificateurs() {}

    // The verifier owns what it is given; a second verifier for a table class raises EListError.
    void AjouterVerificateurTable(TVerificateurTable* AVerificateur);
    // Null when the table has none.
    TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* ATable) const;

    void Verifier(IOptionsVerification* AOptions, ComPtr<IErreur>& AResultat) override;

    TBaseXi* BaseXi() const { return FBaseXi; }
    bool VerificationFinLecture() const { return FVerificationFinLecture; }
    TObjectList& Objets() { return FObjets; }

private:
    void VerifierReferencementsTables(IOptionsVerification* AOptions,
                                      TDictionnaireNumerosEnErreur* ANumerosEnErreur,
                                      ComPtr<IErreur>& AResultat);
    void VerifierSpecifiquesTables(IOptionsVerification* AOptions,
                                   TDictionnaireNumerosEnErreur* ANumerosEnErreur,
                                   ComPtr<IErreur>& AResultat);
    // The ten costliest article rules, to the debugger output.
    void TracerCoutsVerificateurs();

    TBaseXi* FBaseXi;
    std::map<String, std::unique_ptr<TVerificateurTable>> FVerificateursTables;
    bool FVerificationFinLecture;
    TObjectList FObjets;
    bool FVerificateursCrees = false;
};

// After a base is read: when the verifier asks for it, a run with {OV_AvecMessage,
// OV_InvocationManuelle, OV_FinDeLecture}, plus OV_AvecCorrection while the Control key is down.
// What it finds is given under "ERREURS VERIFICATIONS FIN LECTURE"; nothing found, no result.
void VerificationFinLecture(TVerificateurBase* AVerificateur, ComPtr<IErreur>& AResultat);
