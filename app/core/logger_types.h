#pragma once

#include <QString>

#include <optional>

namespace zento {

/// The family of a logger, a tag file or a reader. The numbers are stored in settings and tag files.
enum LOGGER_TYPE_CODE : int {
    TYPE_UNKNOWN = 0,
    TYPE_VT450_MK1 = 1,
    TYPE_VT450_MK2 = 2,
    TYPE_VT451_V1 = 3,
    TYPE_VT451_V2 = 4,
    TYPE_VT410 = 5,
    TYPE_VT411 = 6,
    TYPE_VT430_V1 = 7,
    TYPE_VT430_V2 = 8,
    TYPE_VT410I = 9,
    TYPE_VT411I = 10,
    TYPE_VT61T = 11,
    TYPE_VT62T = 12,
    TYPE_VT63T = 13,
    TYPE_VT410_V01 = 14,
    TYPE_VT411_V01 = 15,
    TYPE_VT410_V10 = 16,
    TYPE_VT411_V10 = 17,
    TYPE_VT9000 = 18,
    TYPE_VT64TH = 19,
    TYPE_VT450_MK3 = 20,
    TYPE_VT451_MK3 = 21,
    TYPE_VT65T = 22,
    TYPE_VT66T = 23,
    /// One past the highest code. A new code goes above it; the families' test then asks that one family owns it.
    TYPE_CODES_END
};

/// The families of loggers that the program talks to. Each has one row of facts (`app/core/families/`) and one
/// implementation of `LoggerFamily`, and every stored type code belongs to exactly one of them.
enum class FamilyId { Vt9000, Mk3, OneWire, OlderTag };

/// Nothing for `TYPE_UNKNOWN` or a code that no family has. This and the helpers below read the families' rows.
std::optional<FamilyId> family_of_code(int code);

/// A 1-Wire logger: 11, 12, 13, 19, 22 or 23.
bool is_onewire_type(int code);
/// A VT45x tag of the older protocol, on the inductive reader: 1 to 4.
bool is_inductive_type(int code);
/// A VT45x Mk3 tag: 20 or 21.
bool is_mk3_type(int code);
/// A VT41x or VT43x tag, on the infra-red reader: 5 to 10 and 14 to 17.
bool is_infrared_type(int code);
/// A tag that records a current or a voltage: 9, 10 and 14 to 17.
bool is_process_type(int code);
/// A logger that measures humidity beside the temperature, with channels and axes for it: 19.
bool has_humidity_channel(int code);

/// How the program reaches a logger: the reader, adapter or cable that the reader type configures. The Mk3 tags lie on
/// the inductive reader of the older VT45x tags.
enum class ReaderKind { None, InductiveReader, InfraRedReader, OneWireAdapter, UsbCable };

/// `None` for `TYPE_UNKNOWN` or a code that no family has.
ReaderKind reader_kind_of(int code);

/// A reader on a serial port that the program opens itself: any but the 1-Wire adapter and the USB cable, so an
/// unknown one too.
bool is_serial_reader(ReaderKind reader);

/// How the store keeps a download: the three families with tag files of their own, and the older record files.
enum class StoreLayout { Vt9000, Mk3, OneWire, LegacyRecord };

/// The layout in which the store keeps a download of `logger_type`; an unknown code is kept as a 1-Wire logger's.
StoreLayout store_layout_of(int logger_type);
/// Whether downloads of `logger_type` are kept as the older tags' records, which the single-trace graph shows.
bool is_kept_as_older_record(int logger_type);

/// The model name of a family; empty for an unknown code. `high_security` matters for the older VT451 tags only.
QString Get_Model_Name(int code, bool high_security = false);

/// The designation under which a model is sold, for file names and reports. Other texts come back unchanged.
QString Get_Branded_Model_Name(const QString& model);

} // namespace zento
