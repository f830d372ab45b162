#pragma once
// Errors: results that are errors, with a message; cancellations; status errors that add a
// byte of status flags.
//
//     IErreur* erreur = ...;
//     ComPtr<IResultat> rapport;
//     erreur->AjouterA(rapport, u"Lecture impossible");   // the report is made on first use
//
// Serialised form of TErreur and its descendants: the TResultat fields (Resultat.h), then
// the message (String). The status byte is not written: a status error reads back with
// status 0.

#include "foundation/serialisation/Resultat.h"

struct IErreur : virtual IResultat {
    static constexpr TGUID IID = TGUID::Parse("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
    using IResultat::AjouterA;
    // Appends this error to AResultat, which first becomes a new TErreur with ATexte when null.
    virtual void AjouterA(ComPtr<IResultat>& AResultat, const String& ATexte) = 0;
};

// Each test is True when the status has at least one of the bits named.
struct IErreurStatut : virtual IErreur {
    static constexpr TGUID IID = TGUID::Parse("{EDED4606-67B7-4C97-AA7C-A96194223A5A}");
    virtual bool EstStatutBit2() = 0;    // 0x04, database errors
    virtual bool EstStatutBit3() = 0;    // 0x08
    virtual bool EstStatutBit6Ou7() = 0; // 0xC0
    virtual bool EstStatutBit7() = 0;    // 0x80
    virtual bool EstStatutBit5() = 0;    // 0x20
};

// Status bit 4 (0x10) is the cancellation flag.
constexpr uint8_t StatutErreurAnnulation = 0x10;
constexpr uint8_t StatutErreurBaseDeDonnees = 0x04;

// An error without a message of its own.
class TErreur_ : public TResultat, public virtual IErreur {
    TLX_CLASS(TErreur_, TResultat)
    TLX_INTERFACES(IErreur)
public:
    using TResultat::AjouterA;
    using TResultat::TResultat;

    bool EstErreur() override { return true; }
    void AjouterA(ComPtr<IResultat>& AResultat, const String& ATexte) override;
};

class TErreur : public TErreur_ {
    TLX_CLASS(TErreur, TErreur_)
public:
    // The virtual constructor: an empty message.
    explicit TErreur(bool AvecComptageReferences = true) : TErreur_(AvecComptageReferences) {}
    explicit TErreur(String AMessage) : TErreur_(true), FMessage(std::move(AMessage)) {}
    // A literal is a message, not the Boolean of the virtual constructor.
    explicit TErreur(const char16_t* AMessage) : TErreur(String(AMessage)) {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The message.
    void GetLibelle(String& ALibelle) override { ALibelle = FMessage; }

private:
    String FMessage;
};

class TErreurAnnulation : public TErreur {
    TLX_CLASS(TErreurAnnulation, TErreur)
public:
    using TErreur::TErreur;
    bool EstAnnulation() override { return true; }
};

class TErreurStatut : public TErreur, public virtual IErreurStatut {
    TLX_CLASS(TErreurStatut, TErreur)
    TLX_INTERFACES(IErreurStatut)
public:
    using TErreur::TErreur;
    TErreurStatut(String AMessage, uint8_t AStatut) : TErreur(std::move(AMessage)), FStatut(AStatut) {}

    // "Erreur base de données" with AStatut when AObjet is not null (the presence of a
    // conflicting object becomes an error); null otherwise.
    static void DepuisSystemeBaseDeDonnees(IInterface* AObjet, uint8_t AStatut,
                                           ComPtr<IErreurStatut>& AErreur);

    bool EstAnnulation() override { return (FStatut & StatutErreurAnnulation) != 0; }
    bool EstStatutBit2() override { return (FStatut & 0x04) != 0; }
    bool EstStatutBit3() override { return (FStatut & 0x08) != 0; }
    bool EstStatutBit6Ou7() override { return (FStatut & 0xC0) != 0; }
    bool EstStatutBit7() override { return (FStatut & 0x80) != 0; }
    bool EstStatutBit5() override { return (FStatut & 0x20) != 0; }
    uint8_t Statut() const { return FStatut; }

private:
    uint8_t FStatut = 0;
};

namespace resultat_messages {
inline constexpr const char16_t* RS_DepuisSystemeBaseDeDonnees = u"Erreur base de données";
} // namespace resultat_messages
