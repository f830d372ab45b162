#pragma once
// The change tracker of the automatic exports: for each consumer (0 the export to the marks
// product, 1 the ENT export), the kinds of change (TypeModificationExportAutoVA) signalled since
// it last acknowledged them. Registered in the service locator by the client-server application.

#include "data/settings/Type_TachesAuto.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "storage/MappingCardinalEnsembleCardinal.h"

struct INotificationChgt : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}");
    // Pending for both consumers.
    virtual void SignalerChangement(uint8_t AGenre) = 0;
    virtual bool ChangementEnAttente(uint8_t AGenre, uint8_t AConsommateur) = 0;
    // For consumer 0 or 1.
    virtual bool ChangementEnAttenteQuelconque(uint8_t AGenre) = 0;
    virtual void AcquitterChangements(uint8_t AConsommateur) = 0;
};

// Reference-counted.
class TNotificationChgtTlx : public TObjetInterfacable, public virtual INotificationChgt {
    TLX_CLASS(TNotificationChgtTlx, TObjetInterfacable)
    TLX_INTERFACES(INotificationChgt)
public:
    TNotificationChgtTlx();

    void SignalerChangement(uint8_t AGenre) override;
    // The consumer number's low 7 bits are its key.
    bool ChangementEnAttente(uint8_t AGenre, uint8_t AConsommateur) override;
    bool ChangementEnAttenteQuelconque(uint8_t AGenre) override;
    void AcquitterChangements(uint8_t AConsommateur) override;

private:
    TypeMappingCardinalEnsembleCardinal FEnAttente;
};

// The registered tracker; nil when none.
ComPtr<INotificationChgt> GetExtensionNotificationChgt();
