#pragma once

namespace zento::mk3 {

/// The command byte of a frame.
enum VT45x_MK3_Commands : int {
    // Replies.
    ACK = 1,
    NAK = 2,
    DONE = 3,
    UNIT_ID = 4,
    TAG_DATA = 7,
    tag_error = 49,
    UNSUPPORTED_COMMAND = 255,

    // Requests.
    IDENTIFY = 5,
    READ_CALIBRATION = 86,
    SET_CALIBRATION = 87,
    STOP_LOGGING_WITH_PASSCODE = 91,
    READ_FACTORY_DATA = 92,
    SET_FACTORY_DATA = 94,
    READ_OWNER_MANIFEST = 108,
    SET_OWNER_MANIFEST = 110,
    START_MANUAL_TEMPERATURE_READING = 113,
    READ_DATE_OF_FIRST_USE = 120,
    READ_CONFIG_DATA = 208,
    SET_CONFIG_DATA = 209,
    READ_BACK_START_DATA = 210,
    READ_USER_MANIFEST_BLOCK = 211,
    SET_USER_MANIFEST_BLOCK = 212,
    READ_ALARM_STATUS = 213,
    DUMP_LOG_USING_ADDRESS = 214,
    SET_READER_LOG = 215,
    READ_READER_LOG_WITH_INDEX = 216,
    READ_USER_MANIFEST_BLOCK_USING_INDEX = 217,
    SET_USER_MANIFEST_BLOCK_USING_INDEX = 218,
    READ_RUNTIME = 223,
    START_LOGGING_WITH_DATA = 224,
    READ_SYSTEM_DATA = 225,
    READ_FIRMWARE_VERSION = 226,
    FACTORY_RESET = 253,
    TEST_COMMS = 254,
};

/// The result of a command. 1 to 7 are the tag's own refusals; the control decides the rest.
enum TAG_ERRORS : int {
    ALL_OK = 0,
    SYNTAX_ERROR = 1,
    PASSCODE_INCORRECT = 2,
    ACCESS_DENIED = 3,
    COMMAND_SEQUENCE_ERROR = 4,
    PARAMETER_ERROR = 5,
    BAD_CALIBRATION = 6,
    INCORRECT_LOGGER_TYPE = 7,
    /// A sound reply, but of another kind or length than the request asks for.
    UNEXPECTED_REPLY = 248,
    /// The log came whole, but the closing entry in the tag's reader log could not be written; `TagError`, and the
    /// status's cause, say why.
    READER_LOG_NOT_UPDATED = 249,
    NO_READINGS_TAKEN = 251,
    UNSUPPORTED_COMMAND_ERROR = 252,
    BAD_FACTORY_PASSWORD_ACTIVEX = 253,
    NO_REPLY = 254,
    UNSPECIFIED_ERROR = 255,
};

} // namespace zento::mk3
