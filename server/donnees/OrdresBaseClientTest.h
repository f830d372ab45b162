#pragma once
// The three requests of the product family's automated test client: create an empty base
// (optionally from a process-wide cache, so that a test run does not build it each time), fetch
// the stream of a base, verify a base and return the report as text.
//
// They exist only when the setting "Actif" of the section "OrdresClientTest" of the application
// settings is "true" (off by default); even then they run only for a connection of the test
// client (PVQ_CSTEST) logged in as the super user, and never on the base in service (number 0)
// or on a file of it. Otherwise they fail with "Action refusée par le serveur".
//
// After the request's base part (the reply flag), with the binary formatter:
//
//   order                 request                                        reply
//   TOrdreCreerBaseVide   u32 base number, bool UtiliserCache,           -
//                         object creation parameters (complete form)
//   TOrdreGetStreamBase   u32 base number, i32 Mode                      i32 n, n bytes: string file name,
//                                                                        then (Mode 0, 1) the base file as
//                                                                        int32 size and bytes
//   TOrdreVerifierBase    u32 base number                                string report
//
// The empty base is "BaseVideTests.tlx" in the application's data folder. The cache holds the
// bytes of the last one made with UtiliserCache; a later creation from the cache writes them
// back to that file and reads the base from it.

#include "transport/orders/OrdreReseau.h"

#include <memory>

class TParametrageCreationBaseTlx;

inline constexpr const char16_t* SActionRefusee = u"Action refusée par le serveur";
inline constexpr const char16_t* SCacheEcraseBaseCourante =
    u"Le cache pour les tests unitaires va écraser la base courante... il faut relancer le serveur pour relancer "
    u"les tests";
inline constexpr const char16_t* SNomBaseVideTests = u"BaseVideTests.tlx";
inline constexpr const char16_t* SNomBaseTestsUnitaires = u"base base unitaires";

// The section and the switch of the settings.
inline constexpr const char16_t* SSectionOrdresClientTest = u"OrdresClientTest";

// Raises Exception (SActionRefusee) unless the orders are switched on, the order came from a
// test client logged in as the super user, and ANumeroBase is not the base in service.
void VerifierOrdreClientTest(const TOrdreReseau& AOrdre, uint32_t ANumeroBase);
// The cached empty base is dropped (the unit's end, and tests).
void ViderCacheBaseVide();

class TOrdreCreerBaseVide : public TRequeteReseau {
    TLX_CLASS(TOrdreCreerBaseVide, TRequeteReseau)
public:
    explicit TOrdreCreerBaseVide(bool AvecComptageReferences = false);
    TOrdreCreerBaseVide(uint32_t ANumeroBase, bool AUtiliserCache, std::unique_ptr<TParametrageCreationBaseTlx> AParametres);
    ~TOrdreCreerBaseVide() override;

    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint32_t NumeroBase = 0;
    bool UtiliserCache = false;
    std::unique_ptr<TParametrageCreationBaseTlx> Parametres;
};

class TOrdreGetStreamBase : public TRequeteReseau {
    TLX_CLASS(TOrdreGetStreamBase, TRequeteReseau)
public:
    explicit TOrdreGetStreamBase(bool AvecComptageReferences = false) : TRequeteReseau(AvecComptageReferences) {}
    TOrdreGetStreamBase(uint32_t ANumeroBase, int32_t AMode);

    // Never fails towards the client once the order is allowed: a failure leaves what was written.
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint32_t NumeroBase = 0;
    int32_t Mode = 0;
    TBytes Flux;
};

class TOrdreVerifierBase : public TRequeteReseau {
    TLX_CLASS(TOrdreVerifierBase, TRequeteReseau)
public:
    explicit TOrdreVerifierBase(bool AvecComptageReferences = false) : TRequeteReseau(AvecComptageReferences) {}
    explicit TOrdreVerifierBase(uint32_t ANumeroBase);

    // The base it names is verified (empty report when the base has no verifier or nothing
    // was found).
    void Traiter(ComPtr<IResultat>& AResultat) override;
    void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    uint32_t NumeroBase = 0;
    String Rapport;
};
