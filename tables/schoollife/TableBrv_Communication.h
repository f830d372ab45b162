#pragma once
// The log of the school's exchanges with a pupil's family: each with its date, medium, staff
// member, the letter sent or the text-message template used (each of these 0 when none).

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiLettreEnvoyee;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

struct TypeCommunication {
    uint32_t Ident;
    uint32_t NumeroEleve;
    TDateTime Date;
    uint32_t NumeroMedia;
    uint32_t NumeroPersonnel;
    uint32_t NumeroLettreEnvoyee;
    uint32_t NumeroSMSType;
    String Interlocuteur; // the person spoken to
    String Commentaire;
    bool PublicationWeb;
};
TLX_RECORD(TypeCommunication, Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
           NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb)

struct TypeTablesCommunication {
    TXiEleve* Eleves = nullptr;
    TXiLettreEnvoyee* LettresEnvoyees = nullptr;
    TXiMedia* Medias = nullptr;
    TXiPersonnel* Personnels = nullptr;
    TXiSMSType* SMSTypes = nullptr;
};

class TXiCommunication_Base : public TXiClientServeur<TypeCommunication> {
    TLX_CLASS(TXiCommunication_Base, TXiClientServeur<TypeCommunication>)
public:
    explicit TXiCommunication_Base(const TypeTablesCommunication& ATables);

    void DeclarerReferencements() override;
    const TypeTablesCommunication& Tables() const { return FTables; }

    TIndexComparaison<TypeCommunication>* IndexDate;
    TIndexComparaison<TypeCommunication>* IndexEleveDate;
    TIndexComparaison<TypeCommunication>* IndexEleveLettreDate;
    TIndexComparaison<TypeCommunication>* IndexLettreEnvoyee;
    TIndexComparaison<TypeCommunication>* IndexMedia;
    TIndexComparaison<TypeCommunication>* IndexPersonnel;
    TIndexComparaison<TypeCommunication>* IndexSMSType;

private:
    TypeTablesCommunication FTables;
};

class TXiCommunication : public TXiCommunication_Base {
    TLX_CLASS(TXiCommunication, TXiCommunication_Base)
public:
    using TXiCommunication_Base::TXiCommunication_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiCommunication(Tables()); }

    // By letter sent, then date.
    std::vector<uint32_t> CommunicationsDeLEleve(uint32_t AEleve);
    std::vector<uint32_t> CommunicationsDeLaLettre(uint32_t ALettreEnvoyee);
    std::vector<uint32_t> CommunicationsDuMedia(uint32_t AMedia);
    std::vector<uint32_t> CommunicationsDuPersonnel(uint32_t APersonnel);
};
